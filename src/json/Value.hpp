// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hangman::json {

struct Member;

// One JSON value. An object keeps its members in order; the reader and operator[] leave each key in it
// once.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;
    // A number beyond a double's range (1e400), kept as its text so that it is written back as it was.
    struct NumberText {
        std::string digits;
    };

    // Null. (The constructors follow Member, which they need whole.)
    Value();
    explicit Value(std::nullptr_t);
    explicit Value(bool value);
    explicit Value(std::int64_t value);
    explicit Value(std::uint64_t value);
    explicit Value(double value);
    explicit Value(std::string value);
    explicit Value(Array items);
    explicit Value(Object members);
    explicit Value(NumberText number);

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(data_); }
    bool IsObject() const { return std::holds_alternative<Object>(data_); }
    // Null when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&data_); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&data_); }
    const std::uint64_t* AsUnsigned() const { return std::get_if<std::uint64_t>(&data_); }
    const double* AsDouble() const { return std::get_if<double>(&data_); }
    const std::string* AsString() const { return std::get_if<std::string>(&data_); }
    const Array* AsArray() const { return std::get_if<Array>(&data_); }
    const Object* AsObject() const { return std::get_if<Object>(&data_); }
    const std::string* AsNumberText() const {
        const NumberText* number = std::get_if<NumberText>(&data_);
        return number != nullptr ? &number->digits : nullptr;
    }

    // The member of an object by its key; null when there is none or this is no object.
    const Value* Find(std::string_view key) const;
    // The member of an object by its key, added at the end as null when there is none; a value that is no
    // object becomes an empty one first.
    Value& operator[](std::string_view key);

private:
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object,
                 NumberText>
        data_;
};

struct Member {
    std::string key;
    Value value;
};

inline Value::Value() = default;
inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool value) : data_(value) {}
inline Value::Value(std::int64_t value) : data_(value) {}
inline Value::Value(std::uint64_t value) : data_(value) {}
inline Value::Value(double value) : data_(value) {}
inline Value::Value(std::string value) : data_(std::move(value)) {}
inline Value::Value(Array items) : data_(std::move(items)) {}
inline Value::Value(Object members) : data_(std::move(members)) {}
inline Value::Value(NumberText number) : data_(std::move(number)) {}

} // namespace hangman::json
