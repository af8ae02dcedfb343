// SPDX-License-Identifier: MIT
#include "runner/JsonWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace hangman::testing {
namespace {

using Json = nlohmann::ordered_json;

std::string Expected(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Written(std::string_view utf8) { return runner::JsonWriter().String(utf8).Take(); }

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char c : bytes) {
        hex += "0123456789abcdef"[static_cast<unsigned char>(c) >> 4U];
        hex += "0123456789abcdef"[static_cast<unsigned char>(c) & 0xFU];
        hex += ' ';
    }
    return hex;
}

// Every string of up to four bytes drawn from the bytes where UTF-8 decoding changes its mind: the
// escapes, the ends of each lead and continuation range, and those that never start a sequence.
TEST(JsonWriter, WritesEveryByteSequenceAsNlohmannDoes) {
    const std::vector<unsigned char> bytes{0x00, 0x08, 0x1F, 0x22, 0x41, 0x5C, 0x7F, 0x80, 0x8F, 0x90,
                                           0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                           0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::vector<std::string> strings{""};
    for (std::size_t from = 0, length = 0; length < 4; ++length) {
        const std::size_t to = strings.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const unsigned char byte : bytes) {
                strings.push_back(strings[i] + static_cast<char>(byte));
            }
        }
        from = to;
    }
    for (const std::string& s : strings) {
        ASSERT_EQ(Written(s), Expected(s)) << Hex(s);
    }
}

TEST(JsonWriter, WritesGameTextAsItsUtf8) {
    for (const std::u16string& text :
         {std::u16string(u""), std::u16string(u"Clever!\n You win! \"\\\t\u0001\u007f"),
          std::u16string(u"Akasztófa · Ő € \U0001F600"), std::u16string(1, u'\xD83D'),
          std::u16string(u"\xD83D"
                         u"a"),
          std::u16string(u"\xDE00\xD83D\xDE00\xDE00")}) {
        EXPECT_EQ(runner::JsonWriter().String(platform::TextView(text)).Take(),
                  Expected(platform::ToUtf8(text)))
            << Hex(platform::ToUtf8(text));
    }
}

TEST(JsonWriter, WritesNumbersAsNlohmannDoes) {
    for (const double value : {0.0,
                               -0.0,
                               1.0,
                               -1.5,
                               0.1,
                               1.0 / 3,
                               3.0 / 60,
                               1e15,
                               1e16,
                               1.5e17,
                               1e21,
                               1e-4,
                               1e-5,
                               123456.789e3,
                               static_cast<double>(0.1F),
                               static_cast<double>(700.77F),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(runner::JsonWriter().Double(value).Take(), Expected(value)) << value;
    }
    std::vector<double> whole;
    for (int i = -1000; i <= 100000; ++i) {
        whole.push_back(i);
    }
    for (double power = 2; power < 1e19; power *= 2) {
        whole.insert(whole.end(), {power - 1, power, power + 1, -power});
    }
    for (double power = 10; power < 1e19; power *= 10) {
        whole.insert(whole.end(), {power - 1, power, power + 1, -power, std::nextafter(power, 0.0)});
    }
    for (const double value : whole) {
        ASSERT_EQ(runner::JsonWriter().Double(value).Take(), Expected(value)) << value;
    }
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(runner::JsonWriter().Integer(value).Take(), Expected(value));
    }
    EXPECT_EQ(runner::JsonWriter().Unsigned(std::numeric_limits<std::uint64_t>::max()).Take(),
              Expected(std::numeric_limits<std::uint64_t>::max()));
}

TEST(JsonWriter, SeparatesNestedValues) {
    runner::JsonWriter out;
    out.BeginObject();
    out.Key("a")
        .BeginArray()
        .Integer(1)
        .BeginArray()
        .EndArray()
        .BeginObject()
        .EndObject()
        .Raw("null")
        .EndArray();
    out.Key("b")
        .BeginObject()
        .Key("c")
        .Null()
        .Key("d\n")
        .BeginArray()
        .Bool(true)
        .Bool(false)
        .EndArray()
        .EndObject();
    out.Key("e").String("x");
    out.EndObject();
    EXPECT_EQ(out.Take(), R"({"a":[1,[],{},null],"b":{"c":null,"d\n":[true,false]},"e":"x"})");
}

} // namespace
} // namespace hangman::testing
