#pragma once

#include "houseads/HouseAdService.hpp"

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
    houseads::Settings ads{};
};

// One parameter of the address's query, decoded (the page's script reads them with URLSearchParams).
struct QueryParameter {
    std::string name;
    std::string value;
};

// The options, and one message for every parameter that was ignored because its value was bad.
struct ParsedPageOptions {
    PageOptions options;
    std::vector<std::string> problems;
};

// Reads the parameters in order: a later one overrides an earlier one of the same name. A bad value
// keeps that option's default and says why; parameters the game does not know are left alone.
ParsedPageOptions ParsePageOptions(const std::vector<QueryParameter>& parameters);

} // namespace hangman::web
