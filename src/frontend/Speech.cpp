// SPDX-License-Identifier: MIT
#include "frontend/Speech.hpp"

#include <libspeechd.h>

#include <dlfcn.h>

#include <string>

namespace hangman::frontend {

struct Speech::Library {
    void* handle = nullptr;
    SPDConnection* connection = nullptr;
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    std::string language;

    ~Library() {
        if (connection != nullptr) {
            close(connection);
        }
        if (handle != nullptr) {
            dlclose(handle);
        }
    }
};

namespace {

template <class Function>
bool Bind(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

} // namespace

std::unique_ptr<Speech> Speech::Open(std::ostream& err) {
    auto library = std::make_unique<Library>();
    library->handle = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library->handle == nullptr) {
        err << "hangman: warning: cannot speak: speech-dispatcher's library is not installed (libspeechd2)\n";
        return nullptr;
    }
    if (!Bind(library->handle, "spd_open2", library->open) ||
        !Bind(library->handle, "spd_close", library->close) ||
        !Bind(library->handle, "spd_say", library->say) ||
        !Bind(library->handle, "spd_cancel", library->cancel) ||
        !Bind(library->handle, "spd_set_language", library->setLanguage)) {
        err << "hangman: warning: cannot speak: speech-dispatcher's library lacks " << dlerror() << "\n";
        return nullptr;
    }
    char* error = nullptr;
    library->connection = library->open("hangman", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (library->connection == nullptr) {
        err << "hangman: warning: cannot speak: "
            << (error != nullptr ? error : "no speech-dispatcher service") << "\n";
        free(error); // NOLINT(cppcoreguidelines-no-malloc): the library allocates it with malloc
        return nullptr;
    }
    return std::unique_ptr<Speech>(new Speech(std::move(library)));
}

Speech::Speech(std::unique_ptr<Library> library) : library_(std::move(library)) {}

Speech::~Speech() = default;

void Speech::Say(const std::vector<view::Utterance>& utterances) {
    for (const view::Utterance& utterance : utterances) {
        if (utterance.language != library_->language) {
            library_->language = utterance.language;
            library_->setLanguage(library_->connection, utterance.language.c_str());
        }
        // A focus reading gives way to the next one, as a screen reader's does; announcements queue.
        const SPDPriority priority = utterance.kind == view::Utterance::Kind::Focus ? SPD_TEXT : SPD_MESSAGE;
        library_->say(library_->connection, priority, utterance.text.c_str());
    }
}

} // namespace hangman::frontend
