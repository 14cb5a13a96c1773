/*
 * Checks how parsed JSON is read, kept and written back. A lookup that misses gives an empty value
 * that can be indexed again, so a chain of keys needs no checks on the way. Parse itself returns
 * nothing on bad text, and the error string is optional.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

namespace zirra {
namespace {

TEST(Json, MissingKeysIndicesAndWrongTypesReadAsEmpty) {
    auto doc = JsonValue::Parse(R"({"n":3,"f":2.75,"s":"hi","b":true,"a":[1,"x"],"o":{"k":1},"big":1e300})");
    ASSERT_TRUE(doc);
    const JsonValue& j = *doc;
    EXPECT_EQ(j["n"].AsInt(), 3);
    // The fraction is cut off, not rounded: 2.75 reads as 2.
    EXPECT_EQ(j["f"].AsInt(), 2);
    EXPECT_FLOAT_EQ(j["f"].AsFloat(), 2.75f);
    EXPECT_EQ(j["s"].AsString(), "hi");
    EXPECT_TRUE(j["b"].AsBool());
    EXPECT_EQ(j["a"][1].AsString(), "x");

    // Each of these is a missing or mistyped value and reads as the empty one.
    for (const JsonValue& empty : {j["nope"], j["a"][7], j["a"][-1], j["s"]["k"], j["n"][0], j["nope"]["deeper"][3]}) {
        EXPECT_FALSE(empty.exists());
        EXPECT_EQ(empty.AsInt(), 0);
        EXPECT_EQ(empty.AsString(), "");
        EXPECT_FALSE(empty.AsBool());
        EXPECT_EQ(empty.size(), 0u);
        EXPECT_TRUE(empty.Items().empty());
    }
    // These values exist but have another type, and they are not converted: the number 3 is
    // neither "3" nor true.
    EXPECT_EQ(j["s"].AsInt(), 0);
    EXPECT_EQ(j["n"].AsString(), "");
    EXPECT_FALSE(j["n"].AsBool());
    // Too large for an int: it stops at the limit instead of overflowing.
    EXPECT_EQ(j["big"].AsInt(), std::numeric_limits<int>::max());
}

TEST(Json, MembersKeepTheirTextOrderAndValuesOutliveTheCall) {
    JsonValue kept;
    {
        auto doc = JsonValue::Parse(R"({"z":1,"a":2,"m":{"q":[true]}})");
        ASSERT_TRUE(doc);
        std::vector<std::string> keys;
        for (auto& [key, value] : doc->Members()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
        // The document is destroyed at the end of this block, so the copied value has to keep its
        // own data alive.
        kept = (*doc)["m"];
    }
    EXPECT_TRUE(kept["q"][0].AsBool());
    EXPECT_EQ(kept.Dump(), R"({"q":[true]})");
}

TEST(Json, BadTextGivesNothingAndSaysWhy) {
    std::string error;
    EXPECT_FALSE(JsonValue::Parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(JsonValue::Parse(""));
    // Empty text is an error, while an empty array is a valid document.
    EXPECT_TRUE(JsonValue::Parse("[]")->IsArray());
}

}  // namespace
}  // namespace zirra
