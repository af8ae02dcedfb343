// SPDX-License-Identifier: MIT
#pragma once

#include "adprovider/AdProvider.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hangman::web {

// What the page's address can set, with the desktop program's meanings, ranges and defaults.
struct PageOptions {
    std::optional<std::uint64_t> seed{}; // none: a new draw every visit
    int scene = 0;
    bool muted = false;
    adprovider::AdSettings ads{}; // the ad provider's own, by name
};

// One parameter of the address's query, decoded (the page's script reads them with URLSearchParams).
struct QueryParameter {
    std::string name;
    std::string value;
};

// The options, and one message for every parameter that was ignored: a bad value, an unknown name,
// an earlier value of a repeated name.
struct ParsedPageOptions {
    PageOptions options;
    std::vector<std::string> problems;
};

// Reads the last parameter of each name, and says that the earlier ones were not read. A bad value
// keeps that option's default and says why; a parameter the game does not know is named as ignored.
ParsedPageOptions ParsePageOptions(const std::vector<QueryParameter>& given);

} // namespace hangman::web
