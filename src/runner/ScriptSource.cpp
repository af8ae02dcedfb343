// SPDX-License-Identifier: MIT
#include "runner/ScriptSource.hpp"

#include <algorithm>
#include <istream>

namespace hangman::runner {

ScriptSource::Chunk StreamSource::Read(char* buffer, std::size_t size) {
    std::streambuf* bytes = in_.rdbuf();
    if (bytes == nullptr || size == 0) {
        return {Status::End};
    }
    const std::streamsize ready = bytes->in_avail();
    if (ready > 0) {
        const std::streamsize wanted = std::min(ready, static_cast<std::streamsize>(size));
        return {Status::Data, static_cast<std::size_t>(bytes->sgetn(buffer, wanted))};
    }
    // Nothing buffered: wait for one byte, so that a line typed into a pipe runs at once.
    const std::streambuf::int_type byte = bytes->sbumpc();
    if (std::streambuf::traits_type::eq_int_type(byte, std::streambuf::traits_type::eof())) {
        return {Status::End};
    }
    buffer[0] = std::streambuf::traits_type::to_char_type(byte);
    return {Status::Data, 1};
}

} // namespace hangman::runner
