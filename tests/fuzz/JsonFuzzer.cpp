// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes read by the game's JSON reader and by nlohmann's, which must agree on
// what is JSON and, for what is, on every byte written back (nested deeper than the game reads, only
// nlohmann's reader takes it).
#include "json/Parser.hpp"
#include "json/Writer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Json theirs = Json::parse(text, nullptr, false);
    const std::optional<hangman::json::Value> ours = hangman::json::Parse(text);
    if (theirs.is_discarded() || !ours) {
        if (theirs.is_discarded() != !ours && (ours || Depth(theirs) <= hangman::json::kMaxDepth)) {
            std::abort();
        }
        return 0;
    }
    if (hangman::json::Pretty(*ours) != theirs.dump(2, ' ', false, Json::error_handler_t::replace)) {
        std::abort();
    }
    return 0;
}
