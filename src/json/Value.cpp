// SPDX-License-Identifier: MIT
#include "json/Value.hpp"

#include <algorithm>

namespace hangman::json {

const Value* Value::Find(std::string_view key) const {
    const Object* members = AsObject();
    if (members == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(members->begin(), members->end(),
                                    [key](const Member& member) { return member.key == key; });
    return found == members->end() ? nullptr : &found->value;
}

Value& Value::operator[](std::string_view key) {
    if (!IsObject()) {
        data_ = Object{};
    }
    Object& members = *std::get_if<Object>(&data_);
    const auto found = std::find_if(members.begin(), members.end(),
                                    [key](const Member& member) { return member.key == key; });
    if (found != members.end()) {
        return found->value;
    }
    return members.emplace_back(Member{std::string(key), Value()}).value;
}

} // namespace hangman::json
