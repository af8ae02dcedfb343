// SPDX-License-Identifier: MIT
#include "json/Writer.hpp"

#include "json/Escape.hpp"

#include <nlohmann/detail/conversions/to_chars.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace hangman::json {

namespace {

constexpr std::size_t kIndent = 2;

class PrettyWriter {
public:
    std::string Take() { return std::move(out_); }

    void Write(const Value& value, std::size_t indent) {
        if (const Value::Object* members = value.AsObject()) {
            Container('{', '}', members->size(), indent, [&](std::size_t i) {
                Escaped((*members)[i].key);
                out_ += ": ";
                Write((*members)[i].value, indent + kIndent);
            });
        } else if (const Value::Array* items = value.AsArray()) {
            Container('[', ']', items->size(), indent,
                      [&](std::size_t i) { Write((*items)[i], indent + kIndent); });
        } else if (const std::string* text = value.AsString()) {
            Escaped(*text);
        } else if (const bool* flag = value.AsBool()) {
            out_ += *flag ? "true" : "false";
        } else if (const std::int64_t* integer = value.AsInteger()) {
            Number(*integer);
        } else if (const std::uint64_t* whole = value.AsUnsigned()) {
            Number(*whole);
        } else if (const double* number = value.AsDouble(); number != nullptr && std::isfinite(*number)) {
            std::array<char, 64> digits{};
            char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), *number);
            out_.append(digits.data(), end);
        } else {
            out_ += "null";
        }
    }

private:
    template <typename Entry>
    void Container(char open, char close, std::size_t size, std::size_t indent, const Entry& entry) {
        out_ += open;
        if (size == 0) {
            out_ += close;
            return;
        }
        for (std::size_t i = 0; i < size; ++i) {
            out_ += i == 0 ? "\n" : ",\n";
            out_.append(indent + kIndent, ' ');
            entry(i);
        }
        out_ += '\n';
        out_.append(indent, ' ');
        out_ += close;
    }

    template <typename Integer>
    void Number(Integer value) {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        out_.append(digits.data(), end);
    }

    void Escaped(std::string_view utf8) {
        out_ += '"';
        EscapeUtf8(utf8, [this](std::string_view piece) { out_ += piece; });
        out_ += '"';
    }

    std::string out_;
};

} // namespace

std::string Pretty(const Value& value) {
    PrettyWriter writer;
    writer.Write(value, 0);
    return writer.Take();
}

} // namespace hangman::json
