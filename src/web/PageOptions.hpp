#pragma once

#include "houseads/HouseAdService.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangman::web {

// What the page's address can set, with the desktop program's meanings and defaults.
struct PageOptions {
    std::optional<std::uint64_t> seed; // none: a new draw every visit
    int scene = 0;
    bool muted = false;
    houseads::Settings ads{};
};

// The options, and one message for every parameter that was ignored because its value was bad.
struct ParsedPageOptions {
    PageOptions options;
    std::vector<std::string> problems;
};

// Reads the query part of the page's address ("?seed=4&scene=1", with or without the "?"). A bad
// value keeps that option's default and says why; parameters the game does not know are left alone.
ParsedPageOptions ParsePageOptions(std::string_view query);

} // namespace hangman::web
