// SPDX-License-Identifier: MIT
#include "json/Parser.hpp"

#include "json/Utf8.hpp"

#include <utf8/cpp17.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <string>

namespace hangman::json {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A byte of a string that stands for itself.
bool IsPlain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

void AppendUtf8(std::string& out, char32_t point) { utf8::append(point, std::back_inserter(out)); }

// A key given twice keeps its first place and takes its last value.
void MergeRepeatedKeys(Value::Object& members) {
    if (members.size() < 2) {
        return;
    }
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&members](std::size_t a, std::size_t b) {
        const int compared = members[a].key.compare(members[b].key);
        return compared != 0 ? compared < 0 : a < b;
    });
    std::vector<bool> repeated(members.size(), false);
    bool anyRepeated = false;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t next = first + 1;
        while (next < order.size() && members[order[next]].key == members[order[first]].key) {
            repeated[order[next]] = true;
            ++next;
        }
        if (next - first > 1) {
            members[order[first]].value = std::move(members[order[next - 1]].value);
            anyRepeated = true;
        }
        first = next;
    }
    if (!anyRepeated) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!repeated[i]) {
            if (kept != i) {
                members[kept] = std::move(members[i]);
            }
            ++kept;
        }
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<Value> Document() {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (text_.starts_with(kByteOrderMark)) {
            pos_ = kByteOrderMark.size();
        }
        Value value;
        if (!ParseValue(value, 0)) {
            return std::nullopt;
        }
        SkipSpace();
        if (!AtEnd()) {
            return std::nullopt;
        }
        return value;
    }

private:
    bool AtEnd() const { return pos_ == text_.size(); }
    // The next byte; a NUL at the end, which nothing accepts there.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) {
            return false;
        }
        ++pos_;
        return true;
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text_[pos_])) {
            ++pos_;
        }
    }
    bool Digits() {
        if (!IsDigit(Peek())) {
            return false;
        }
        while (IsDigit(Peek())) {
            ++pos_;
        }
        return true;
    }

    bool ParseValue(Value& out, int depth) {
        SkipSpace();
        switch (Peek()) {
        case '{':
            return ParseObject(out, depth + 1);
        case '[':
            return ParseArray(out, depth + 1);
        case '"': {
            std::string text;
            if (!ParseString(text)) {
                return false;
            }
            out = Value(std::move(text));
            return true;
        }
        case 't':
            return Literal("true", Value(true), out);
        case 'f':
            return Literal("false", Value(false), out);
        case 'n':
            return Literal("null", Value(nullptr), out);
        default:
            return ParseNumber(out);
        }
    }

    bool Literal(std::string_view word, Value value, Value& out) {
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        out = std::move(value);
        return true;
    }

    bool ParseArray(Value& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++pos_;
        Value::Array items;
        SkipSpace();
        if (!Take(']')) {
            do {
                if (!ParseValue(items.emplace_back(), depth)) {
                    return false;
                }
                SkipSpace();
            } while (Take(','));
            if (!Take(']')) {
                return false;
            }
        }
        out = Value(std::move(items));
        return true;
    }

    bool ParseObject(Value& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++pos_;
        Value::Object members;
        SkipSpace();
        if (!Take('}')) {
            do {
                SkipSpace();
                Member& member = members.emplace_back();
                if (Peek() != '"' || !ParseString(member.key)) {
                    return false;
                }
                SkipSpace();
                if (!Take(':') || !ParseValue(member.value, depth)) {
                    return false;
                }
                SkipSpace();
            } while (Take(','));
            if (!Take('}')) {
                return false;
            }
        }
        MergeRepeatedKeys(members);
        out = Value(std::move(members));
        return true;
    }

    // From the opening quote; the text is well-formed UTF-8 without control characters.
    bool ParseString(std::string& out) {
        ++pos_;
        while (true) {
            const std::size_t plain = pos_;
            while (!AtEnd() && IsPlain(text_[pos_])) {
                ++pos_;
            }
            out.append(text_.substr(plain, pos_ - plain));
            if (AtEnd()) {
                return false;
            }
            const auto byte = static_cast<unsigned char>(text_[pos_]);
            if (byte == '"') {
                ++pos_;
                return true;
            }
            if (byte == '\\') {
                if (!ParseEscape(out)) {
                    return false;
                }
                continue;
            }
            const Sequence sequence = SequenceAt(text_, pos_);
            if (byte < 0x20 || !sequence.whole) {
                return false;
            }
            out.append(text_.substr(pos_, sequence.end - pos_));
            pos_ = sequence.end;
        }
    }

    bool ParseEscape(std::string& out) {
        ++pos_;
        if (AtEnd()) {
            return false;
        }
        const char escaped = text_[pos_++];
        constexpr std::string_view kNames = "\"\\/bfnrt";
        constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
        if (const std::size_t named = kNames.find(escaped); named != std::string_view::npos) {
            out += kMeanings[named];
            return true;
        }
        char32_t point = 0;
        if (escaped != 'u' || !HexQuad(point)) {
            return false;
        }
        // A surrogate counts only as the high half of a pair; alone it cannot be UTF-8 and reads as U+FFFD,
        // as a broken sequence is written.
        if (point >= 0xD800 && point <= 0xDFFF) {
            char32_t low = 0;
            const std::size_t after = pos_;
            if (point <= 0xDBFF && Take('\\') && Take('u') && HexQuad(low) && low >= 0xDC00 &&
                low <= 0xDFFF) {
                point = 0x10000 + ((point - 0xD800) << 10U) + (low - 0xDC00);
            } else {
                pos_ = after;
                point = kReplacementCharacter;
            }
        }
        AppendUtf8(out, point);
        return true;
    }

    bool HexQuad(char32_t& point) {
        if (text_.size() - pos_ < 4) {
            return false;
        }
        point = 0;
        for (const char digit : text_.substr(pos_, 4)) {
            const auto lower = static_cast<char>(digit | 0x20);
            if (IsDigit(digit)) {
                point = point * 16 + static_cast<char32_t>(digit - '0');
            } else if (lower >= 'a' && lower <= 'f') {
                point = point * 16 + static_cast<char32_t>(lower - 'a' + 10);
            } else {
                return false;
            }
        }
        pos_ += 4;
        return true;
    }

    bool ParseNumber(Value& out) {
        const std::size_t start = pos_;
        Take('-');
        if (!IsDigit(Peek())) {
            return false;
        }
        if (!Take('0')) {
            Digits();
        }
        bool whole = true;
        if (Take('.')) {
            if (!Digits()) {
                return false;
            }
            whole = false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            if (!Digits()) {
                return false;
            }
            whole = false;
        }
        const std::string_view token = text_.substr(start, pos_ - start);
        if (whole && WholeNumber(token, out)) {
            return true;
        }
        // The program never changes its locale, so strtod reads '.' as the decimal point.
        const std::string copy(token);
        const double number = std::strtod(copy.c_str(), nullptr);
        out = std::isfinite(number) ? Value(number) : Value(Value::NumberText{copy});
        return true;
    }

    // A whole number that fits a 64-bit integer: unsigned unless negative.
    static bool WholeNumber(std::string_view token, Value& out) {
        const char* first = token.data();
        const char* last = first + token.size();
        if (token.front() == '-') {
            std::int64_t value = 0;
            if (std::from_chars(first, last, value).ec != std::errc{}) {
                return false;
            }
            out = Value(value);
        } else {
            std::uint64_t value = 0;
            if (std::from_chars(first, last, value).ec != std::errc{}) {
                return false;
            }
            out = Value(value);
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<Value> Parse(std::string_view text) { return Parser(text).Document(); }

} // namespace hangman::json
