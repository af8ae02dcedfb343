// SPDX-License-Identifier: MIT
#include "runner/LineReader.hpp"

#include <cstring>

namespace hangman::runner {

LineReader::Status LineReader::Next(std::string& line) {
    for (;;) {
        if (begin_ < end_) {
            const char* start = buffer_.data() + begin_;
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
            const std::size_t length =
                newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - begin_;
            if (partial_.size() + length > kMaxLineBytes) {
                return Status::TooLong;
            }
            partial_.append(start, length);
            begin_ += length;
            if (newline != nullptr) {
                ++begin_;
                line.swap(partial_);
                partial_.clear();
                return Status::Line;
            }
            continue;
        }
        if (ended_) {
            if (partial_.empty()) {
                return Status::End;
            }
            line.swap(partial_);
            partial_.clear();
            return Status::Line;
        }
        ScriptSource::Chunk chunk = source_.Read(buffer_.data(), buffer_.size());
        switch (chunk.status) {
        case ScriptSource::Status::Data:
            begin_ = 0;
            end_ = chunk.size;
            break;
        case ScriptSource::Status::End:
            ended_ = true;
            break;
        case ScriptSource::Status::Interrupted:
            return Status::Interrupted;
        case ScriptSource::Status::Failed:
            error_ = std::move(chunk.error);
            return Status::Failed;
        }
    }
}

} // namespace hangman::runner
