// SPDX-License-Identifier: MIT
#include "json/Parser.hpp"
#include "json/Writer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace hangman::json {
namespace {

using namespace std::string_literals;

// Each expected text is what nlohmann's ordered_json parse and dump(2, ' ', false, replace) made of it,
// but for the numbers beyond a double and the lone surrogates, which nlohmann refuses.
struct Written {
    const char* name;
    std::string text;
    std::string pretty;
};

void PrintTo(const Written& written, std::ostream* out) { *out << written.name; }

class WrittenTest : public ::testing::TestWithParam<Written> {};

TEST_P(WrittenTest, IsReadAndWrittenAsNlohmannDoes) {
    const std::optional<Value> value = Parse(GetParam().text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Pretty(*value), GetParam().pretty);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, WrittenTest,
    ::testing::Values(
        Written{
            "numbers",
            "[0,-0,-0.0,1E+2,1e-2,1.5e-400,18446744073709551615,18446744073709551616,-9223372036854775808,"
            "-9223372036854775809,5e-324,1.7976931348623157e308,0.1,1e15,1e16,123456789012345.6,0.00001,"
            "1.0000000000000002,100e-2]",
            "[\n  0,\n  0,\n  -0.0,\n  100.0,\n  0.01,\n  0.0,\n  18446744073709551615,\n"
            "  1.8446744073709552e+19,\n  -9223372036854775808,\n  -9.223372036854776e+18,\n  5e-324,\n"
            "  1.7976931348623157e+308,\n  0.1,\n  1e+15,\n  1e+16,\n  123456789012345.6,\n  1e-05,\n"
            "  1.0000000000000002,\n  1.0\n]"},
        Written{"long whole numbers", "[1000000000000000000000000000000,-9999999999999999999999999]",
                "[\n  1e+30,\n  -1e+25\n]"},
        Written{
            "escapes", R"({"s":"\"\\\/\b\f\n\r\t\u0000\u001f\u007f\u00e9\u20AC\ud83d\ude00"})",
            "{\n  \"s\": \"\\\"\\\\/\\b\\f\\n\\r\\t\\u0000\\u001f\x7F\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"\n}"},
        Written{"UTF-8 as it is", "{\"s\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBB\xBF\"}",
                "{\n  \"s\": \"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBB\xBF\"\n}"},
        Written{"a key given twice", R"({"a":{"x":1},"b":2,"a":{"y":2}})",
                "{\n  \"a\": {\n    \"y\": 2\n  },\n  \"b\": 2\n}"},
        Written{"keys given often", R"({"a":1,"b":2,"a":3,"c":4,"b":5,"a":6})",
                "{\n  \"a\": 6,\n  \"b\": 5,\n  \"c\": 4\n}"},
        Written{"byte order mark and spaces", "\xEF\xBB\xBF {\"a\" : [ ] ,\t\"b\" :{ } }\r\n",
                "{\n  \"a\": [],\n  \"b\": {}\n}"},
        Written{
            "nested", R"({"a":[[],{},[{}],{"b":[true,false,null]}]})",
            "{\n  \"a\": [\n    [],\n    {},\n    [\n      {}\n    ],\n    {\n      \"b\": [\n        true,\n"
            "        false,\n        null\n      ]\n    }\n  ]\n}"},
        // What RFC 8259 allows and a double or UTF-8 cannot hold: kept as it was written, or as U+FFFD.
        Written{"numbers beyond a double", "[1e400,-1E+400,0.5e99999,1e-400]",
                "[\n  1e400,\n  -1E+400,\n  0.5e99999,\n  0.0\n]"},
        Written{"lone surrogates",
                R"(["\ud800","\udc00x","\ud800\u0041","\uDBFF\uDBFF\uDFFF","\ud83d\ude00"])",
                "[\n  \"\xEF\xBF\xBD\",\n  \"\xEF\xBF\xBDx\",\n  \"\xEF\xBF\xBD"
                "A\",\n"
                "  \"\xEF\xBF\xBD\xF4\x8F\xBF\xBF\",\n  \"\xF0\x9F\x98\x80\"\n]"},
        Written{"null", "null", "null"}, Written{"string", "\"x\"", "\"x\""},
        Written{"integer", " -7 ", "-7"}));

class RefusedTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedTest, IsNotJson) { EXPECT_FALSE(Parse(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTest,
    ::testing::Values("", " ", "{}x", "{}{}", "{,}", R"({"a"})", R"({"a":})", R"({"a":1,})", "[1,]", "[,1]",
                      R"({"a":1 "b":2})", R"({1:2})", "\xEF\xBB{}", " \xEF\xBB\xBF{}", "/* a */{}", "{}// a",
                      "\0{}"s, "{\"a\":1\0}"s, "01", "1.", ".5", "-", "+1", "1e", "1e+", "NaN", "-Infinity",
                      "0x10", "1_0", "\x0b{}", "{}\0"s, "{\"a\":1}\0garbage"s, "{} \0 "s, "{}\n\0\0"s,
                      R"("\ud800\u12")", R"("\u12")", R"("\uABCG")", R"("\u+123")", R"("\x41")",
                      R"("\U0041")", "\"a\tb\"", "\"a\0b\""s, "\"\xC3\"", "\"\xC0\xAF\"", "\"\xE0\x80\x80\"",
                      "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xFF\"", "\"\x80\"", "\"unterminated",
                      "\"\\", "tru", "True", "nul", "truex", "null1"));

TEST(WrittenStringTest, EachBrokenSequenceBecomesAReplacementCharacter) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\xFF", "\xEF\xBF\xBD"},
        {"a\xC3(b", "a\xEF\xBF\xBD(b"},
        {"\xE2\x82", "\xEF\xBF\xBD"},
        {"\xF0\x9F\x98", "\xEF\xBF\xBD"},
        {"\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"ok\xF0\x9F\x98\x80", "ok\xF0\x9F\x98\x80"},
        {"\x01\x1F\x7F\0"s, "\\u0001\\u001f\x7F\\u0000"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Pretty(Value(text)), "\"" + written + "\"") << text;
    }
}

std::string Nested(int depth, char open, char close) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open == '{' ? R"({"a":)" : "[";
    }
    return text + "0" + std::string(static_cast<std::size_t>(depth), close);
}

TEST(DepthTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        EXPECT_TRUE(Parse(Nested(kMaxDepth, open, close)).has_value());
        EXPECT_FALSE(Parse(Nested(kMaxDepth + 1, open, close)).has_value());
    }
    // Refused at the limit, long before the stack would be exhausted.
    EXPECT_FALSE(Parse(std::string(1'000'000, '[')).has_value());
}

TEST(LargeDocumentTest, ManyKeysGivenTwiceKeepTheirPlacesAndTakeTheirLastValues) {
    constexpr int kKeys = 20'000;
    std::string text = "{";
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kKeys; ++i) {
            text += (text.size() > 1 ? ",\"k" : "\"k") + std::to_string(kKeys - i) +
                    "\":" + std::to_string(round);
        }
    }
    std::optional<Value> value = Parse(text + "}");
    ASSERT_TRUE(value.has_value());
    const Value::Object& members = *value->AsObject();
    ASSERT_EQ(members.size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(members.front().key, "k20000");
    EXPECT_EQ(members.back().key, "k1");
    EXPECT_TRUE(std::all_of(members.begin(), members.end(),
                            [](const Member& member) { return *member.value.AsUnsigned() == 1; }));
}

TEST(ValueTest, IndexingChangesAMemberInPlaceAndAddsANewOneAtTheEnd) {
    Value value = *Parse(R"({"b":1,"a":{"x":[]}})");
    value["a"] = Value(std::int64_t{-3});
    value["c"]["d"] = Value(std::string("e"));
    EXPECT_EQ(Pretty(value), "{\n  \"b\": 1,\n  \"a\": -3,\n  \"c\": {\n    \"d\": \"e\"\n  }\n}");
    EXPECT_EQ(value.Find("b")->AsUnsigned() != nullptr, true);
    EXPECT_EQ(value.Find("z"), nullptr);
    EXPECT_EQ(Value(true).Find("b"), nullptr);
}

} // namespace
} // namespace hangman::json
