// SPDX-License-Identifier: MIT
#pragma once

#include "save/Storage.hpp"

#include <optional>
#include <string>

namespace hangman::save {

// A file, written through a temporary file in the same folder that is synced and renamed over it.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::string path) : path_(std::move(path)) {}

    Contents Read() override;
    std::optional<std::string> Write(std::string_view text) override;
    Aside SetAside() override;
    std::string Name() const override { return path_; }

private:
    std::string path_;
};

// $XDG_STATE_HOME/hangman/state.json, else ~/.local/state/hangman/state.json; none without a home.
std::optional<std::string> DefaultStatePath();

} // namespace hangman::save
