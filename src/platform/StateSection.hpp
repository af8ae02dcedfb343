// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Text.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace hangman::platform {

// A named group of values that a controller reports about itself, in order.
struct StateSection {
    // A value already written as JSON: null, a list, an object.
    struct Json {
        std::string text;
    };
    using Value = std::variant<bool, std::int32_t, Text, Json>;
    struct Field {
        std::string name;
        Value value;
    };

    std::string name;
    std::vector<Field> fields;
};

} // namespace hangman::platform
