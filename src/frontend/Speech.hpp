// SPDX-License-Identifier: MIT
#pragma once

#include "view/SpeechCues.hpp"

#include <memory>
#include <ostream>
#include <vector>

namespace hangman::frontend {

// Says the view's utterances through speech-dispatcher, the speech service that Linux screen readers
// use. The library is loaded only when speech is asked for, so a window without it costs nothing.
class Speech {
public:
    // Null, with one line on err, when the library or the service cannot be had.
    static std::unique_ptr<Speech> Open(std::ostream& err);
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    void Say(const std::vector<view::Utterance>& utterances);

private:
    struct Library;
    explicit Speech(std::unique_ptr<Library> library);

    std::unique_ptr<Library> library_;
};

} // namespace hangman::frontend
