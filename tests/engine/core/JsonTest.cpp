/*
 * Tests how records declared with JSON_MEMBERS are read and written, and how plain Json values
 * behave. Reading starts from a record's defaults and overwrites what the text gives, so several
 * defaults here differ from zero to show when they were kept. Text that does not fit yields no
 * record at all rather than half of one.
 */
#include "engine/core/JsonRecord.h"

#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

#include <map>

namespace Larder
{
NAMED_ENUM(Snack, Nut, Berry);

struct Jar
{
    Snack kind = Snack::Nut;
    int count = 1;

    JSON_MEMBERS(kind, count)
};

struct Shelf
{
    int64_t ticks = 0;
    float rate = 0;
    bool isOpen = false;
    std::string label = "unnamed";
    DateTime stocked;
    Vec2Int place;
    // Starts filled, so that reading null has something to clear.
    std::optional<Jar> spare = Jar();
    std::vector<Jar> jars;
    OrderedMap<int, std::vector<bool>> rows;
    std::map<Snack, int> eaten;

    JSON_MEMBERS(ticks, rate, isOpen, label, stocked, place, spare, jars, rows, eaten)
};
} // namespace Larder
using namespace Larder;

TEST(JsonRecord, WritesBackExactlyWhatItRead)
{
    // The ticks are too large for a double to hold exactly, and row 9 stands before row 2 to show
    // that the order is kept. Enums are written as numbers when they are values but as names when
    // they are keys.
    const std::string text = R"({"ticks":638448086450600001,"rate":0.1,"isOpen":true,"label":"月\n",)"
                             R"("stocked":"2025-03-10T14:30:00.5","place":{"x":1,"y":-2},"spare":null,)"
                             R"("jars":[{"kind":1,"count":3}],"rows":{"9":[true],"2":[]},"eaten":{"Berry":4}})";
    const std::optional<Shelf> shelf = FromJson<Shelf>(text);
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->eaten.at(Snack::Berry), 4);
    EXPECT_EQ(ToJson(*shelf), text);
}

TEST(JsonRecord, ToleratesNullsUnknownMembersAndLooseScalars)
{
    // A null leaves a member at its default and makes a default Jar in a list. The key "0" is
    // taken as the value of Nut.
    const auto shelf = FromJson<Shelf>(
        R"({"label":null,"new":[1],"ticks":"12","isOpen":1,"jars":[{"kind":"Berry","count":2.0},null],"eaten":{"0":1}})");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->label, "unnamed");
    EXPECT_EQ(shelf->ticks, 12);
    EXPECT_TRUE(shelf->isOpen);
    EXPECT_EQ(ToJson(shelf->jars), R"([{"kind":1,"count":2},{"kind":0,"count":1}])");
    EXPECT_EQ(shelf->eaten.at(Snack::Nut), 1);
}

TEST(JsonRecord, RefusesWhatIsMisshapen)
{
    // 2147483648 is one past the largest int, and 1.5 is not whole, unlike the 2.0 accepted above.
    for (const char* text :
         {"", "null", "[]", "{", "{} x", R"({"jars":{}})", R"({"jars":[{"count":2147483648}]})", R"({"ticks":1.5})",
          R"({"spare":{"kind":"Cake"}})", R"({"rows":{"a":[]}})", R"({"stocked":"never"})", R"({"label":[]})"})
        EXPECT_FALSE(FromJson<Shelf>(text)) << text;
}

TEST(Json, ReadingWhatIsNotThereGivesTheFallback)
{
    const Json json = *Json::Parse(R"({"list":[1e30,"a"]})");
    // A step into something missing gives null again, so a chain needs no checks in between.
    EXPECT_EQ(json["none"]["deeper"][3].AsInt(7), 7);
    EXPECT_EQ(json["list"][1].AsInt(7), 7);
    // A number out of range stops at the largest int.
    EXPECT_EQ(json["list"][0].AsInt(), INT32_MAX);
    EXPECT_TRUE(json["list"][-1].IsNull());
}

TEST(Json, SurvivesHostileText)
{
    std::string error;
    EXPECT_FALSE(Json::Parse("{\n\"a\": }", &error));
    EXPECT_THAT(error, testing::HasSubstr("line 2"));
    // Nesting this deep must be refused rather than followed until the stack runs out.
    EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
}
