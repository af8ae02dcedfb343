// SPDX-License-Identifier: MIT
#pragma once

#include "json/Value.hpp"

#include <string>

namespace hangman::json {

// The value as nlohmann's dump(2, ' ', false, error_handler_t::replace) writes it: two spaces a level, a
// member a line, invalid UTF-8 as U+FFFD, doubles in nlohmann's digits and a non-finite one as null.
std::string Pretty(const Value& value);

} // namespace hangman::json
