/*
 * Looks up values in the game's fixed tables and compares them with known results: colours by line
 * and score, built-in levels, default ad settings and economy event names. A built-in level comes
 * in two forms, a JSON record and a packed board string, which must exist together and agree. A
 * flag in the player's data changes which levels come out.
 */
#include "app/definitions/AdDefine.h"
#include "app/definitions/BuiltInLevels.h"
#include "app/definitions/GameColors.h"
#include "app/definitions/GameServiceIds.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Json.h"
#include "support/SceneTest.h"

using GameDefineTest = SceneTest;

TEST_F(GameDefineTest, ColoursStayInsideTheirTables)
{
    // The values 4 and 5, and 19 and 20, lie on either side of a step. Both -99 and 140 give entry
    // 0, though 120 has reached entry 7.
    for (const auto& [line, entry] : {std::pair{-99, 0}, {4, 0}, {5, 1}, {19, 1}, {20, 2}, {120, 7}, {140, 0}})
        EXPECT_EQ(GameDefine::GetClassicColor(line), GameDefine::ClassicColorArray[entry]) << line;
    for (const Color color :
         {GameDefine::GetNumColor(0), GameDefine::GetNumColor(10), GameDefine::GetPropColor(PropType{6})})
        EXPECT_EQ(color, Colors::White);
    // The value wraps after 0.5: one point more lands 0.0001 above -0.5.
    EXPECT_FLOAT_EQ(GameDefine::GetScoreBGColor(2280), 0.5f);
    EXPECT_NEAR(GameDefine::GetScoreBGColor(2281), -0.4999f, 1e-6);
}

TEST_F(GameDefineTest, EachTutorialHasItsOwnBuiltInLevels)
{
    const auto grassByLevel = [] {
        std::vector<int> counts;
        for (int level = 0; level < 7; ++level)
        {
            const std::optional<std::string> record = GameDefine::GetArcadeLevel(0, level);
            EXPECT_EQ(record.has_value(), GameDefine::GetDataHistory(0, level).has_value());
            // A count of 0 stands for a missing record as well as for a record without grass, so
            // presence is compared separately above.
            counts.push_back(record ? Json::Parse(*record).value()["cellPosDic"]["Grass"].Size() : 0);
        }
        return counts;
    };
    EXPECT_EQ(grassByLevel(), (std::vector{6, 12, 0, 0, 0, 38, 0}));
    PlayerDataModule::Instance().SetIsUseOldGuide(false);
    EXPECT_EQ(grassByLevel(), (std::vector{6, 6, 8, 10, 0, 38, 0}));
    EXPECT_FALSE(GameDefine::GetArcadeLevel(2, 0));
}

TEST_F(GameDefineTest, TheSlimeLevelsRecordAndBoardAgreeOnItsPlace)
{
    const Json record = Json::Parse(GameDefine::GetArcadeLevel(1, 0).value()).value();
    EXPECT_EQ(record["planetDic"].Dump(), R"({"planet1":[{"type":0,"pos":[4,4],"size":1,"targetNum":8}]})");
    EXPECT_EQ(record["preLayout"][4].Dump(), "[10,10,10,10,0,10,10,10,10]");
    EXPECT_EQ(record["collectTypeList"].Dump(), "[1,2]");
    EXPECT_EQ(record["useNum"].AsInt(), 1);

    const std::string board = GameDefine::GetDataHistory(1, 0).value();
    // The second number for column 4 is 0, where row 4 of the record's layout has its 0 and the
    // planet its pos [4,4].
    EXPECT_NE(board.find(";4:0-8-0-None,1-3-0-None,2-9-0-None,3-5-0-None,4-0-0-None,"), std::string::npos);
    EXPECT_TRUE(board.ends_with(",8-5-0-None||0|0"));
}

TEST_F(GameDefineTest, TheSettingsNameAUnitForEveryAdFloor)
{
    const Json config = Json::Parse(AdDefine::defaultAdConfig()).value();
    EXPECT_EQ(config["interstitial"].Size(), 16);
    EXPECT_EQ(config["rewarded"].Size(), 16);
}

TEST_F(GameDefineTest, CoinsAreCountedByWhatTheyBoughtAndWhereTheyCameFrom)
{
    EXPECT_EQ(GameServiceIds::SpendEvent(PropType::Coin, "Bomb"), "economy_coin_spent_on_bomb");
    // A purchase without an event of its own falls to "other", whereas a source without one gives
    // no event at all.
    EXPECT_EQ(GameServiceIds::SpendEvent(PropType::Coin, "Revive"), "economy_coin_spent_on_other");
    EXPECT_EQ(GameServiceIds::SourceEvent(PropType::Undo, "Coin"), "economy_undo_from_coin");
    EXPECT_FALSE(GameServiceIds::SourceEvent(PropType::Coin, "Coin"));
    EXPECT_FALSE(GameServiceIds::SourceEvent(PropType::Undo, "Dizi"));
}
