// SPDX-License-Identifier: MIT
#include "runner/Numbers.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

namespace hangman::runner {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

bool IsDecimalSyntax(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(text, at);
    bool digits = integerEnd > at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        digits = digits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (!digits) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponentEnd = SkipDigits(text, at);
        if (exponentEnd == at) {
            return false;
        }
        at = exponentEnd;
    }
    return at == text.size();
}

bool IsNonFiniteName(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    std::string lower(text);
    for (char& c : lower) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

} // namespace

NumberParse ParseWholeNumber(std::string_view text, std::uint64_t max, std::uint64_t& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || SkipDigits(digits, 0) != digits.size()) {
        return NumberParse::NotANumber;
    }
    std::uint64_t number = 0;
    for (char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (digit > max || number > (max - digit) / 10) {
            return NumberParse::OutOfRange;
        }
        number = number * 10 + digit;
    }
    if (negative && number != 0) {
        return NumberParse::OutOfRange;
    }
    value = number;
    return NumberParse::Ok;
}

NumberParse ParseDecimal(std::string_view text, double min, double max, double& value) {
    if (IsNonFiniteName(text)) {
        return NumberParse::OutOfRange;
    }
    if (!IsDecimalSyntax(text)) {
        return NumberParse::NotANumber;
    }
    // The program never changes its locale, so strtod reads '.' as the decimal point; should it
    // ever read less than the whole text, the text is refused rather than misread.
    const std::string copy(text);
    char* end = nullptr;
    const double number = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return NumberParse::NotANumber;
    }
    if (!std::isfinite(number) || number < min || number > max) {
        return NumberParse::OutOfRange;
    }
    value = number;
    return NumberParse::Ok;
}

} // namespace hangman::runner
