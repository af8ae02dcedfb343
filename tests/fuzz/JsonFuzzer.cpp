// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes read by the game's JSON reader and by nlohmann's, which must agree on
// what is JSON and, for what is, on every byte written back, indented and compact. Where they may
// differ, they differ as the game's reader means to: nested deeper than the game reads, only nlohmann's
// reader takes it; nlohmann's stops at a NUL, where the game's refuses what follows (it then reads the
// text before the NUL as nlohmann did); a lone surrogate escape or a number beyond a double, which
// nlohmann refuses, the game reads, and then what it writes reads back to the very same bytes.
// ./build-fuzz/tests/json_fuzzer -max_total_time=600 build-fuzz/json-corpus
#include "json/Parser.hpp"
#include "json/Writer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

int Depth(const Json& value) {
    int deepest = 0;
    if (value.is_structured()) {
        for (const Json& item : value) {
            deepest = std::max(deepest, Depth(item));
        }
        return deepest + 1;
    }
    return 0;
}

// What nlohmann refuses and the game reads: a \u escape of a surrogate, or a number's exponent or more
// digits than a double's range has.
bool MayHoldWhatOnlyTheGameReads(std::string_view text) {
    constexpr std::size_t kDoubleDigits = 309;
    std::size_t digits = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        digits = text[at] >= '0' && text[at] <= '9' ? digits + 1 : 0;
        if (digits >= kDoubleDigits) {
            return true;
        }
        if (at == 0) {
            continue;
        }
        const bool exponent =
            (text[at] == 'e' || text[at] == 'E') && text[at - 1] >= '0' && text[at - 1] <= '9';
        const bool surrogate = at + 1 < text.size() && text[at - 1] == '\\' && text[at] == 'u' &&
                               (text[at + 1] == 'd' || text[at + 1] == 'D');
        if (exponent || surrogate) {
            return true;
        }
    }
    return false;
}

void Check(std::string_view text) {
    const Json theirs = Json::parse(text, nullptr, false);
    const std::optional<hangman::json::Value> ours = hangman::json::Parse(text);
    if (theirs.is_discarded() && ours) {
        const std::optional<std::string> written = hangman::json::Pretty(*ours);
        const std::optional<hangman::json::Value> again =
            written ? hangman::json::Parse(*written) : std::nullopt;
        if (!MayHoldWhatOnlyTheGameReads(text) || !again || hangman::json::Pretty(*again) != written) {
            std::abort();
        }
        return;
    }
    if (!ours) {
        if (!theirs.is_discarded() && Depth(theirs) <= hangman::json::kMaxDepth) {
            std::abort();
        }
        return;
    }
    if (hangman::json::Pretty(*ours) != theirs.dump(2, ' ', false, Json::error_handler_t::replace) ||
        hangman::json::Compact(*ours) != theirs.dump(-1, ' ', false, Json::error_handler_t::replace)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        // No JSON text holds a NUL: inside a string it must be escaped, and outside one it is no space.
        if (hangman::json::Parse(text)) {
            std::abort();
        }
        Check(text.substr(0, nul));
        return 0;
    }
    Check(text);
    return 0;
}
