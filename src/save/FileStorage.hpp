// SPDX-License-Identifier: MIT
#pragma once

#include "save/Storage.hpp"

#include <optional>
#include <string>

namespace hangman::save {

// A file, written through a temporary file in the same folder that is synced and renamed over it.
// Only a regular file is read, set aside or replaced: whatever else is at the path (a folder, a
// device, a FIFO, a socket) is left as it is, and nothing waits on it. A symbolic link is followed: the
// file it points at is the one read and replaced, in its own folder. Writes are made under an advisory
// lock (flock) on NAME.lock beside the file, which every copy of the game takes; the first time it is
// taken, the temporary files that a killed write left beside the file are removed.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::string path) : path_(std::move(path)) {}

    Contents Read() override;
    std::optional<std::string> Write(std::string_view text) override;
    Aside SetAside() override;
    void Exclusively(std::function<void()> work) override;
    std::string Name() const override { return path_; }

private:
    std::string path_;
    bool tidied_ = false;
};

// $XDG_STATE_HOME/hangman/state.json, else ~/.local/state/hangman/state.json; none without a home.
std::optional<std::string> DefaultStatePath();

} // namespace hangman::save
