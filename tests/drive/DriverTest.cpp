/*
 * Tests the driver through whole scripts, comparing what they print or the message they fail with,
 * and tests how GameArea fits the game into a window.
 */
#include "engine/core/Files.h"
#include "engine/host/GameArea.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

using DriverTest = GameTest;

TEST_F(DriverTest, StoredValuesSurviveARestart)
{
    EXPECT_THAT(Play("set Motto text to the  moon\nset Count int 7\nrestart\nget Motto\nget Count\nget Nothing"),
                ElementsAre("to the  moon", "7", ""));
}

// The wait runs six frames, which save the first value. The second is set right before the kill,
// with no frame between.
TEST_F(DriverTest, AKillLosesWhatNoFrameHasSaved)
{
    EXPECT_THAT(Play("set Motto text saved\nwait 0.1\nset Motto text lost\nkill\nget Motto"), ElementsAre("saved"));
}

TEST(Driver, AWrongLineIsReportedWithItsPlaceAndReason)
{
    // Each message is only a part of the full one. The second script starts with a blank line and
    // a remark, to show that both count as lines.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "script:1: dance: there is no such command"},
        {"\n# a remark\nwait soon", "script:3: wait soon: \"soon\" is not a number"},
        {"wait", "an argument is missing"},
        {"up 1", "too many arguments"},
        {"tap Nothing", "no such node"},
        {"show Covered\ntap Under", "Under is covered by Covered/Lid"},
        {"show Nowhere", "content error in layouts/Nowhere.xml"},
        {"set Count int 1\nexpect Count 2", "the stored value is \"1\""},
        {"options --size 10", "expected WxH"},
        {"options --now yesterday", "expected a date"},
        {"options --set no_such_key=1\nwait 1", "no_such_key"},
    };
    // A new driver for each case, so that no case sees the stage or the store of another.
    for (const auto& [script, message] : cases)
        EXPECT_THAT([&] { Driver().Run(script); }, testing::ThrowsMessage<DriveError>(HasSubstr(message)));
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameRun)
{
    const auto run = [] {
        const TempFolder folder;
        const std::string picture = folder.Path() + "/shot.png";
        std::string printed;
        Driver([&](const std::string& line) {
            printed += line;
        }).Run("options --seed 5\nmonkey 20\nstate\nshot " + picture);
        return printed + Files::Read(picture).value();
    };
    // Not EXPECT_EQ, which would print the bytes of both pictures on a failure.
    EXPECT_TRUE(run() == run());
}

TEST(GameArea, StaysPortraitAndCentred)
{
    const struct
    {
        Vec2Int window, position, size;
    } cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{1920, 1080}, {555, 0}, {810, 1080}},
        {{300, 1000}, {0, 150}, {300, 700}},
    };
    // The wide window is cut to 810, three quarters of its height, which leaves (1920 - 810) / 2 =
    // 555 at each side. The tall one is cut to 700, which leaves 150 above and below. The first
    // fits as it is.
    for (const auto& [window, position, size] : cases)
    {
        const GameArea area = GameArea::Within(window);
        EXPECT_EQ(area.m_Position, position);
        EXPECT_EQ(area.m_Size, size);
        // The area's top left corner becomes x 0 and y at full height, as y points up on the
        // game's screen.
        EXPECT_EQ(area.ToScreen({1.0f * position.x, 1.0f * position.y}), (Vec2{0, 1.0f * size.y}));
    }
}
