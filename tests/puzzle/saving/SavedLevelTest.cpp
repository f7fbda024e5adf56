/*
 * Checks how a level in play is written to the store and read back: the history text, the obstacle
 * lists beside it and the record of the level itself. Intact texts have to come back unchanged.
 * Damaged ones must not leave a half-read level, so they are spoiled one at a time and the level
 * is expected to start anew. The expected keys and texts pin the stored format, so changing it
 * breaks progress that is already saved.
 */
#include "puzzle/saving/SavedLevel.h"

#include "engine/storage/Store.h"
#include "puzzle/levels/LevelJson.h"
#include "support/PuzzleTest.h"

namespace
{
// One saved line: its index, then nine cells that each begin with their column. The third cell
// carries an extra value after its type.
constexpr auto Line = "0:0-7-0-None,1-3-1-Egg,2-5-0-ElimCross-3,3-0-0-None,4-1-0-None,5-1-0-None,6-1-0-None,"
                      "7-1-0-None,8-1-0-None";

class SavedLevelTest : public PuzzleTest
{
protected:
    const ArcadeCollectHistory& Read(const std::string& text)
    {
        // The drawn level differs from Line, so the board shows whether the text was used or the
        // level began anew.
        m_Rules = std::make_unique<ArcadeCollectHistory>(DrawnBoard("2 2 S").m_Level, text);
        return *m_Rules;
    }

    // A level with something in every list, and some play on it.
    void PlayALittle()
    {
        Start("3g 7 Y5 S 1ii 2o / 4* 1w 6~ 8g 2f L", [](ArcadeLevel& level) {
            level.targetNumDic[7] = 4;
            level.butterflyDic[ButterflyType::Butterfly] = 6;
        });
        Take({0, 0}, {0, 1});
        m_Rules->UsePropTargetList({&Cell({0, 5})}, false, AllInView);
        SavedLevel::WriteHistory(m_Rules->ToString());
    }
};
} // namespace

TEST_F(SavedLevelTest, TheHistoryTextReadsBackAsItWasWritten)
{
    // Cells inside a step begin with line and column, because no line prefix stands before them as
    // it does in the board part.
    const std::string text = Format("120|43|{0}|FindPair:0-4-7-0-None,0-5-3-0-None:10;Hammer::0|2|3|1|5", Line);
    const ArcadeCollectHistory& rules = Read(text);

    EXPECT_EQ(rules.ToString(), text);
    EXPECT_EQ(rules.m_UseTime, 43);
    EXPECT_EQ(rules.m_PropCount, 3);
    EXPECT_EQ(rules.m_BoostPropType, BoostPropType::ElimCross);
    EXPECT_EQ(rules.GetEggCellData(), &Cell({0, 1}));
    EXPECT_EQ(Cell({0, 2}).m_ValueList, std::vector{3});
    EXPECT_EQ(rules.m_StepList[0].m_DataList[1].m_Pos, (CellPos{0, 5}));
}

TEST_F(SavedLevelTest, ShorterTextsAreLevelsAlreadyEntered)
{
    // Fields that are absent read as 0. The last text has a 1 in its seventh field that comes back
    // as 0, while the full eight-field text above keeps its 1.
    for (const char* format : {"5|0|{0}", "5|0|{0};||0|0", "5|0|{0}||0|0|1"})
        EXPECT_EQ(Read(Format(format, Line)).ToString(), Format("5|0|{0}||0|0|0|0", Line));
}

TEST_F(SavedLevelTest, ADamagedHistoryStartsTheLevelAnew)
{
    const std::string line = Line;
    // Each text breaks one rule, among them: the score must fit its type, a line index may not
    // repeat, a line needs columns 0 to 8 once each, a step must have a known type and lie on a
    // saved line, and a pair needs two cells.
    const std::string texts[] = {
        "5|0",
        "5|0|",
        "x|0|" + line,
        "99999999999|0|" + line,
        "5|0|" + line + "||0|0|0|9",
        "5|0|" + line + ";" + line,
        "5|0|" + line.substr(0, line.rfind(',')),
        "5|0|" + Strings::Replace(line, ",8-", ",7-"),
        "5|0|" + Strings::Replace(line, ",8-", ",9-"),
        "5|0|" + line + "|Jump:0-4-7-0-None:10",
        "5|0|" + line + "|Hammer:1-4-7-0-None:10",
        "5|0|" + line + "|FindPair:0-4-7-0-None:10",
    };
    for (const std::string& text : texts)
    {
        Store::SetString("ArcadeStoneData_0_2", "");
        EXPECT_TRUE(Read(text).m_IsFirstEnter) << text;
        EXPECT_EQ(m_Rules->m_Score, 0) << text;
        EXPECT_EQ(Board(), "2 2 S") << text;
    }
}

TEST_F(SavedLevelTest, ObstaclesAreSavedInTheirOwnListsByStageAndMode)
{
    Player().SetCurrentGameMode(GameMode::Hero);
    Player().SetCurrentStageIndex(3);
    PlayALittle();

    // The planet entry counts what the body has eaten, not what it still needs: the 7 fed it once.
    // The target list holds the remainder, 4 less the 7 taken.
    const std::pair<const char*, const char*> lists[] = {
        {"ArcadeStoneData_3_2Hero", "0-3"},
        {"ArcadeIceData_3_2Hero", "1:0-4-2-0,4:1-4-1-0"},
        {"ArcadeFlipData_3_2Hero", "0-5-1-1,1-2-100-100"},
        {"ArcadeGrassData_3_2Hero", "1:1-3,4:1-4"},
        {"ArcadeFireFlyCount_3_2Hero", "1-1"},
        {"ArcadeFireFlyPos_3_2Hero", "1-1-0-2"},
        {"ArcadeGhostCellList_3_2Hero", "1-1"},
        {"ArcadeButterflyData_3_2Hero", "1-5"},
        {"ArcadeTargetNumData_3_2Hero", "7:3"},
        {"ArcadePlanetCribCount_3_planet1_0_2Hero", "1"},
    };
    for (const auto& [key, text] : lists)
        EXPECT_EQ(Store::Describe(key), text) << key;
    EXPECT_EQ(Store::GetString("GameHistory_Collect_3_2Hero"), m_Rules->ToString());
}

TEST_F(SavedLevelTest, ADamagedListStartsTheLevelAnewButAStrayEntryIsSkipped)
{
    const struct
    {
        const char* key;
        const char* entry;
        bool isDamage;
    } cases[] = {
        {"ArcadeStoneData_0_2", "4", false},           {"ArcadeStoneData_0_2", "70-2", false},
        {"ArcadeStoneData_0_2", "a-2", true},          {"ArcadeIceData_0_2", "0:x", false},
        {"ArcadeIceData_0_2", "1:0-0-1|9-9-1", false}, {"ArcadeIceData_0_2", "1", true},
        {"ArcadeIceData_0_2", "1:1-3", true},          {"ArcadeIceData_0_2", "7:1-3-1", true},
        {"ArcadeIceData_0_2", "1:1-3-5000000", true},  {"ArcadeFlipData_0_2", "1-3", true},
        {"ArcadeGrassData_0_2", "1:3", true},          {"ArcadeFireFlyCount_0_2", "1", true},
        {"ArcadeFireFlyPos_0_2", "2-1-3-0", false},    {"ArcadeFireFlyPos_0_2", "1-1-3", true},
        {"ArcadeGhostCellList_0_2", "1", true},        {"ArcadeButterflyData_0_2", "1", false},
        {"ArcadeTargetNumData_0_2", "7", false},       {"ArcadeTargetNumData_0_2", "12:1,2:1", false},
        {"ArcadeTargetNumData_0_2", "7:x", true},
    };
    for (const auto& [key, entry, isDamage] : cases)
    {
        PlayALittle();
        const std::string before = Board();
        Store::SetString(key, Store::GetString(key) + "," + entry);

        Restore();
        EXPECT_EQ(Board(), isDamage ? "3g 7 Y5 S 1ii 2o / 4 1 6~ 8g 2fi L" : before) << key << ' ' << entry;
        EXPECT_EQ(m_Rules->GetRemainTargetNum(), isDamage ? 4 : 3) << key << ' ' << entry;
        // One damaged list also drops the history, so the target goes back to 4 and the moves are
        // gone.
        EXPECT_EQ(SavedLevel::ReadHistory().empty(), isDamage) << key << ' ' << entry;
    }
}

TEST_F(SavedLevelTest, TheShortFormOfAFlipIsAnInfiniteOne)
{
    Start("1 2");
    // Three parts here, against four in the list that the game writes; two parts would be damage.
    Store::SetString("ArcadeFlipData_0_2", "0-1-1");
    Restore();
    EXPECT_EQ(Board(), "1 2~");
}

TEST_F(SavedLevelTest, ADamagedRecordIsDroppedWithThePlayOnIt)
{
    const char* const records[] = {
        "{",
        R"({"line":1,"useNum":1,"preLayout":[[10,10,10,10,10,10,10,10,10]]})",
        R"({"line":2,"preLayout":[[10]]})",
        R"({"line":1,"preLayout":[[10]],"stoneList":[[1]]})",
        R"({"line":1,"preLayout":[[10]],"planetDic":{"planet1":[{"pos":[0,0],"size":2000000000}]}})",
    };
    for (const char* record : records)
    {
        // Every round needs new play, because the damaged record before it removed all the saved
        // keys.
        PlayALittle();
        Store::SetString("ArcadeCollectLevel_0_2", record);

        EXPECT_FALSE(SavedLevel::ReadRecord()) << record;
        EXPECT_THAT(Store::Keys(), testing::Each(testing::Not(testing::ContainsRegex("^(Arcade|GameHistory)"))))
            << record;
    }

    // The counterpart: an intact record reads back the same and leaves the history in place.
    PlayALittle();
    SavedLevel::WriteRecord(m_Rules->m_ArcadeLevel);
    EXPECT_EQ(ToJson(SavedLevel::ReadRecord()), ToJson(m_Rules->m_ArcadeLevel));
    EXPECT_FALSE(SavedLevel::ReadHistory().empty());
}
