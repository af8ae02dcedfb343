// SPDX-License-Identifier: MIT
#include "json/Writer.hpp"
#include "platform/Text.hpp"
#include "json/DoubleDigits.hpp"
#include "json/Parser.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace hangman::testing {
namespace {

using Json = nlohmann::ordered_json;

// The reference text: -1 asks for no line breaks, false leaves characters beyond ASCII as UTF-8,
// and the replace handler writes U+FFFD for broken bytes where the default would throw.
std::string Expected(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Each call uses a fresh writer, so no separator or open container carries over from one string to
// the next.
std::string Written(std::string_view utf8) { return json::Writer().String(utf8).Take(); }

// Shows bytes that a terminal could not, as in "41 0a " for "A\n". The cast comes before the shift
// because a plain char may be negative, and so would be the index.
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
TEST(WriterTest, WritesEveryByteSequenceAsNlohmannDoes) {
    const std::vector<unsigned char> bytes{0x00, 0x08, 0x1F, 0x22, 0x41, 0x5C, 0x7F, 0x80, 0x8F, 0x90,
                                           0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                           0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::vector<std::string> strings{""};
    // Builds the strings length by length: from and to bound those of the last length, and each of
    // them is extended by every byte. The end is fixed before the loop because the vector grows
    // inside it. With 29 bytes this makes 1 + 29 + 841 + 24389 + 707281 = 732541 strings.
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
        // An assertion that ends the test at the first difference, since one fault could otherwise
        // print many thousands of failures.
        ASSERT_EQ(Written(s), Expected(s)) << Hex(s);
    }
}

TEST(WriterTest, WritesGameTextAsItsUtf8) {
    // These are UTF-16 texts, some with surrogates that have no partner. The literal is split
    // before the "a" because that letter would otherwise be read as another hex digit of the
    // escape.
    for (const std::u16string& text :
         {std::u16string(u""), std::u16string(u"Clever!\n You win! \"\\\t\u0001\u007f"),
          std::u16string(u"Akasztófa · Ő € \U0001F600"), std::u16string(1, u'\xD83D'),
          std::u16string(u"\xD83D"
                         u"a"),
          std::u16string(u"\xDE00\xD83D\xDE00\xDE00")}) {
        // The writer converts the UTF-16 itself, while the expected text goes through ToUtf8, so
        // the two conversions must also agree on lone surrogates.
        EXPECT_EQ(json::Writer().String(platform::TextView(text)).Take(), Expected(platform::ToUtf8(text)))
            << Hex(platform::ToUtf8(text));
    }
}

TEST(WriterTest, WritesNumbersAsNlohmannDoes) {
    // Covers both zeros, the switch to exponents between 1e15 and 1e16 and between 1e-4 and 1e-5,
    // floats widened to doubles, and the extremes. NaN and infinity have no JSON form, and
    // nlohmann writes null for them.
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
        EXPECT_EQ(json::Writer().Double(value).Take(), Expected(value)) << value;
    }
    std::vector<double> whole;
    for (int i = -1000; i <= 100000; ++i) {
        whole.push_back(i);
    }
    // Looks on both sides of each power, where the digits or their count change. Beyond 2^53 a
    // double can't hold every whole number, so adding 1 may give the power itself again; such
    // repeats do no harm.
    for (double power = 2; power < 1e19; power *= 2) {
        whole.insert(whole.end(), {power - 1, power, power + 1, -power});
    }
    for (double power = 10; power < 1e19; power *= 10) {
        // nextafter gives the closest double below the power, which may have a fraction where
        // power - 1 has none.
        whole.insert(whole.end(), {power - 1, power, power + 1, -power, std::nextafter(power, 0.0)});
    }
    for (const double value : whole) {
        ASSERT_EQ(json::Writer().Double(value).Take(), Expected(value)) << value;
    }
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(json::Writer().Integer(value).Take(), Expected(value));
    }
    EXPECT_EQ(json::Writer().Unsigned(std::numeric_limits<std::uint64_t>::max()).Take(),
              Expected(std::numeric_limits<std::uint64_t>::max()));
}

TEST(WriterTest, SeparatesNestedValues) {
    // The calls give no commas or colons, so the writer must work out each from what came before:
    // none after an opening bracket or a key, one after a finished value, including an empty
    // container or raw text.
    json::Writer out;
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

// Doubles of every magnitude, random bit patterns and floats among them, take nlohmann's digits.
TEST(WriterTest, WritesTheDigitsOfAnyDoubleAsNlohmannDoes) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(26);
    for (int i = 0; i < 300'000; ++i) {
        double value = 0;
        // A number is drawn on every turn, and the turn decides its use. This first kind takes the
        // bits as a double, reaching all exponents evenly.
        if (const std::uint64_t bits = random(); i % 3 == 0) {
            std::memcpy(&value, &bits, sizeof value);
        } else if (i % 3 == 1) {
            // Dropping 11 bits leaves 53, which a double holds exactly; the power of two then
            // ranges from -100 to 99.
            value = std::ldexp(static_cast<double>(bits >> 11U), static_cast<int>(random() % 200) - 100);
        } else {
            // Dropping 40 bits leaves 24, which a float holds exactly, so these are widened floats
            // from 0 to just under 16.
            value =
                static_cast<double>(static_cast<float>(std::ldexp(static_cast<double>(bits >> 40U), -20)));
        }
        // Raw bit patterns can be NaN or infinity, which have no digits to compare.
        if (!std::isfinite(value)) {
            continue;
        }
        std::array<char, json::kDoubleRoom> digits{};
        const std::size_t length = json::WriteDouble(digits.data(), value);
        // The string is made from the returned length, so the buffer needs no terminator.
        ASSERT_EQ(std::string(digits.data(), length), Expected(value)) << value;
    }
    // Walks every binary exponent from the smallest denormal, 2^-1074, to the largest finite one,
    // 2^1023. At each it tries the power itself, the middle, and the last value before the next
    // power.
    for (int exponent = -1074; exponent < 1024; ++exponent) {
        for (const double significand : {1.0, 1.5, 2 - std::numeric_limits<double>::epsilon()}) {
            const double value = std::ldexp(significand, exponent);
            if (value != 0 && std::isfinite(value)) {
                ASSERT_EQ(json::Writer().Double(value).Take(), Expected(value)) << value;
            }
        }
    }
}

// The streaming writer indents as nlohmann's dump(2) does; a value written compactly stays on its line.
TEST(WriterTest, IndentsAMemberALineAndKeepsACompactValueOnItsLine) {
    json::Writer out = json::Writer::Indented();
    out.BeginObject().Key("a").BeginArray().Integer(1).BeginArray().EndArray().EndArray();
    out.Key("b").BeginObject().EndObject();
    out.Key("c");
    // The value follows its key inside an indented document, yet takes no line breaks of its own;
    // the next member must go back to the indented form.
    ASSERT_TRUE(out.WriteCompact(*json::Parse(R"({"x":[1,{"y":null}],"z":{}})")));
    out.Key("d").String("e").EndObject();
    EXPECT_EQ(out.Take(), "{\n  \"a\": [\n    1,\n    []\n  ],\n  \"b\": {},\n"
                          "  \"c\": {\"x\":[1,{\"y\":null}],\"z\":{}},\n  \"d\": \"e\"\n}");
    // The same document in compact form, to check that the whole-value functions agree with the
    // streaming calls above.
    const std::string text = R"({"a":[1,[]],"b":{},"c":{"x":[1,{"y":null}],"z":{}},"d":"e"})";
    EXPECT_EQ(json::Pretty(*json::Parse(text)), Json::parse(text).dump(2));
    EXPECT_EQ(json::Compact(*json::Parse(text)), text);
}

// Whatever the writer writes, its reader reads: nothing nests deeper than the reader goes, counted
// from the top of the document, containers already open included.
TEST(WriterTest, NeverWritesDeeperThanTheReaderReads) {
    json::Value deepest(json::Value::Array{});
    // The value starts as one empty array, and the loop wraps it kMaxDepth - 1 times, so it ends
    // exactly kMaxDepth deep.
    for (int level = 1; level < json::kMaxDepth; ++level) {
        deepest = json::Value(json::Value::Array{std::move(deepest)});
    }
    const std::optional<std::string> written = json::Compact(deepest);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(json::Parse(*written).has_value());
    // One more array passes the limit, and the result is an empty optional rather than a shortened
    // text.
    EXPECT_FALSE(json::Compact(json::Value(json::Value::Array{deepest})).has_value());
    json::Writer inside;
    inside.BeginObject().Key("a");
    // The same value was accepted on its own, but the object already open makes it one level too
    // deep here.
    EXPECT_FALSE(inside.Write(deepest));
    EXPECT_EQ(inside.Take(), "{\"a\":") << "nothing of the refused value is written";
}

} // namespace
} // namespace hangman::testing
