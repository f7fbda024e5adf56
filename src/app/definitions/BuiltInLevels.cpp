/*
 * Keeps a few levels as text drawings and turns a drawing into two strings: a JSON record, with
 * grass, slimes and goals, and a saved board, with the digits. Neither holds the whole drawing, so
 * a caller needs both to get it back. Both lookups go through FindLevel and give nullopt for the
 * same unknown ids. Each asks PlayerDataModule anew, so the old-guide flag must not change between
 * the two calls, or record and board come from different drawings.
 */
#include "app/definitions/BuiltInLevels.h"

#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/JsonRecord.h"

namespace
{
using GameDefine::ColumnNum;

// A level's record and its saved board are both written from one drawing, so they cannot disagree.
struct BuiltInLevel
{
    static constexpr int CharactersPerCell = 2;

    // Must agree with the id under which FindLevel returns the drawing, since the record repeats
    // it while the lookup does not use it.
    int m_Id = 0;
    int m_PlaySeconds = 0;
    LevelType m_Type = LevelType::Guide;
    // Zero means that the level has no such goal, and its dictionary in the record stays empty.
    int m_FireFlyCount = 0;
    int m_SlimeTarget = 0;
    // Two characters a cell: its number, or 0 where a slime sits, and a star where grass grows.
    std::string_view m_Board;

    // The division drops an unfinished line. With nine columns a line takes 18 characters, so a
    // drawing of 144 has 8 lines.
    int LineCount() const { return static_cast<int>(m_Board.size()) / (ColumnNum * CharactersPerCell); }
    // One character holds the number, so a cell cannot go above 9.
    int Number(int line, int column) const { return Cell(line, column)[0] - '0'; }
    bool HasGrass(int line, int column) const { return Cell(line, column)[1] == '*'; }
    std::string_view Cell(int line, int column) const
    {
        return m_Board.substr((line * ColumnNum + column) * CharactersPerCell, CharactersPerCell);
    }
};

constexpr BuiltInLevel Arcade_Level0 = {
    .m_Id = 0,
    .m_PlaySeconds = 43,
    .m_Board = "3 4 5 6 7 8 9 8 7 "
               "5 1 2 9 5 4 7 6 1 "
               "2 3 4 3 8 9 2 5 3 "
               "9 5 1 5*6*6*1 4 9 "
               "3 2 3 5*3*3*2 7 8 "
               "1 4 9 4 2 1 5 4 5 "
               "2 7 8 5 3 4 8 3 8 "
               "9 5 4 9 2 1 6 2 4 ",
};

constexpr BuiltInLevel Arcade_Level0_Old = {
    .m_Id = 0,
    .m_PlaySeconds = 43,
    .m_Board = "3 2 1 2 7 1 6 1 7 "
               "6 5 7 3 7 8 9 9 4 "
               "1 5 5 3 3 4 5 4 6 "
               "9 2 3 3*8*2*8 9 6 "
               "5 4 3 7*6*4*1 7 7 "
               "8 1 5 8 6 1 1 7 2 "
               "9 5 4 2 8 2 8 3 8 "
               "9 9 4 9 5 6 6 2 4 ",
};

constexpr BuiltInLevel Arcade_Level1 = {
    .m_Id = 1,
    .m_PlaySeconds = 43,
    .m_Board = "3 4 5 6 5 3 5 8 7 "
               "5 1 2 9 2 4 9 6 1 "
               "2 3 4 3 5 3 5 2 3 "
               "5 1 5 9*1*8*4 1 9 "
               "3 2 3 4*6*2*3 5 8 "
               "1 4 9 5 3 1 5 4 5 "
               "2 7 8 4 2 4 8 3 8 "
               "9 5 1 3 5 7 1 5 4 ",
};

constexpr BuiltInLevel Arcade_Level1_Old = {
    .m_Id = 1,
    .m_PlaySeconds = 41,
    .m_Board = "4 3 9 2 4 3 4 7 8 "
               "6 4 6 3 9 5 6 5 7 "
               "1 8 8 5 5 1 6 3 7 "
               "7 6 3*4*3 2*3*8 2 "
               "2*3*5 7 9 1 3 8*8*"
               "7 8 9*1*6 9*8*7 9 "
               "1 5 5 2 6 2 1 2 4 "
               "2 9 5 7 8 1 9 4 5 "
               "4 4 1 7 2 6 9 6 1 ",
};

constexpr BuiltInLevel Arcade_Level2 = {
    .m_Id = 2,
    .m_PlaySeconds = 43,
    .m_Board = "5 8 5 6 1 6 9 4 5 "
               "3 6 9 7 2 3 5 3 8 "
               "1 8 5 6 5 9 2 4 1 "
               "5 3 9 8*3*4*5 7 2 "
               "1 2 4 7*1 3*8 9 5 "
               "2 3 9 8*7*6*5 6 2 "
               "9 4 5 6 5 2 3 1 7 "
               "2 7 8 1 7 9 6 8 5 ",
};

constexpr BuiltInLevel Arcade_Level3 = {
    .m_Id = 3,
    .m_PlaySeconds = 43,
    .m_Board = "5 7 6 3 8 5 7 5 3 "
               "2 1 8 5 9 4 2 6 1 "
               "3 5 4 3 8 7 1 5*2 "
               "6 2*9 5 6 5 4*7*9*"
               "1*7*6*2 1 3 8 5*4 "
               "5 8*5 3 4 5 9 7 2 "
               "1 4 9 8 9 2 6 5 1 "
               "2 3 5 6 3 5 7 2 3 ",
};

constexpr BuiltInLevel Arcade_Elf = {
    .m_Id = 5,
    .m_Type = LevelType::Collect,
    .m_FireFlyCount = 5,
    .m_Board = "6 2 5 8 8 6 6 7 6 "
               "8 8 9 3 4 2 2 7 4 "
               "5 5*5*6 5*2 7*9*1 "
               "3 8*2*7 7*5 5*6*8 "
               "8 6*4*6 6*1 5*4*1 "
               "2 3*5*3 9*7 5*2*5 "
               "5 5 1 1 9 8 9 1 4 "
               "3*5*6*1*2 9*9*7*4*"
               "9 3 4 1*7 3*5 9 4 "
               "1*4*7*9*9 3*2*6*5*"
               "8 1 7 4 5 3 4 5 5 "
               "8 8 1 5 4 3 2 2 6 ",
};

constexpr BuiltInLevel Arcade_Slime = {
    .m_Id = 0,
    .m_Type = LevelType::Collect,
    .m_SlimeTarget = 8,
    .m_Board = "9 1 1 9 6 4 4 9 8 "
               "6 2 9 5 2 7 5 8 8 "
               "1 1 7 4 9 4 6 3 9 "
               "5*5 2 5 2 3 1 4 7*"
               "8 3*9 5 0 6 5 6*7 "
               "6 5 7*5 6 8 2*4 8 "
               "5 5 7 5 5 3 8 4 5 "
               "7 5 1 2 4 3 3 3 8 "
               "1 2 9 1 3 7 2 6 5 ",
};

const BuiltInLevel* FindLevel(int stageId, int levelId)
{
    // Has to come before the test below, which turns away the stages other than 0.
    if (stageId == 1 && levelId == 0)
        return &Arcade_Slime;
    if (stageId != 0)
        return nullptr;

    const bool isOld = PlayerDataModule::Instance().IsUseOldGuide();
    // Levels 0 and 1 have a drawing for either guide, 2 and 3 only for the new one, and 5 is the
    // same for both. There is no 4, so it ends in the default.
    switch (levelId)
    {
    case 0: return isOld ? &Arcade_Level0_Old : &Arcade_Level0;
    case 1: return isOld ? &Arcade_Level1_Old : &Arcade_Level1;
    case 2: return isOld ? nullptr : &Arcade_Level2;
    case 3: return isOld ? nullptr : &Arcade_Level3;
    case 5: return &Arcade_Elf;
    default: return nullptr;
    }
}

// The target is the level's, so with several slimes each would carry the same number.
Json SlimeAt(const BuiltInLevel& level, int line, int column)
{
    return Json::Object(
        {{"type", 0}, {"pos", Json::Array({line, column})}, {"size", 1}, {"targetNum", level.m_SlimeTarget}});
}

std::vector<CollectType> GoalsOf(const BuiltInLevel& level)
{
    std::vector<CollectType> goals;
    if (level.m_FireFlyCount > 0)
        goals.push_back(CollectType::FireFly);
    // Added without a condition, so a guide level has this as its one goal. Arcade_Elf gets
    // FireFly before it, and Arcade_Slime gets Planet after it.
    goals.push_back(CollectType::SpecialCell);
    if (level.m_SlimeTarget > 0)
        goals.push_back(CollectType::Planet);
    return goals;
}

std::string RecordText(const BuiltInLevel& level)
{
    // Lies outside the digits 0 to 9, so it cannot be taken for a drawn number or for the 0 of a
    // slime.
    constexpr int ReceivesNumber = 10;
    std::vector<std::vector<int>> preLayout(level.LineCount(), std::vector<int>(ColumnNum, ReceivesNumber));
    Json grass = Json::Array();
    Json slimes = Json::Array();
    for (int line = 0; line < level.LineCount(); ++line)
    {
        for (int column = 0; column < ColumnNum; ++column)
        {
            if (level.HasGrass(line, column))
                grass.Add(Json::Array({line, column}));
            // The layout tells slime cells from the rest and nothing more; the digits themselves
            // go out through HistoryText.
            if (level.Number(line, column) == 0)
            {
                preLayout[line][column] = 0;
                slimes.Add(SlimeAt(level, line, column));
            }
        }
    }

    // The number of slimes on the board and the number to reach are different things: Arcade_Slime
    // gives a useNum of 1 and a targetNum of 8. Parts that a level lacks are written as empty
    // lists or objects, so the keys are the same for each level.
    const Json record = Json::Object({
        {"id", level.m_Id},
        {"type", ToJsonValue(level.m_Type)},
        {"line", level.LineCount()},
        {"flowConfig", nullptr},
        {"preLayout", ToJsonValue(preLayout)},
        {"stoneList", Json::Array()},
        {"useNum", slimes.Size()},
        {"collectTypeList", ToJsonValue(GoalsOf(level))},
        {"fireFlyDic", level.m_FireFlyCount > 0 ? Json::Object({{"Common", level.m_FireFlyCount}}) : Json::Object()},
        {"cellPosDic", Json::Object({{"Grass", grass}})},
        {"icePosDic", Json::Object()},
        {"planetDic", slimes.Size() > 0 ? Json::Object({{"planet1", slimes}}) : Json::Object()},
        {"targetNumDic", Json::Object()},
    });
    return record.Dump();
}

std::string HistoryText(const BuiltInLevel& level)
{
    std::vector<std::string> lines;
    for (int line = 0; line < level.LineCount(); ++line)
    {
        std::vector<std::string> cells;
        cells.reserve(ColumnNum);
        // Grass is not written here; a slime's cell appears with the number 0, as in "4-0-0-None".
        for (int column = 0; column < ColumnNum; ++column)
            cells.push_back(Format("{0}-{1}-0-None", column, level.Number(line, column)));
        lines.push_back(Format("{0}:{1}", line, Strings::Join(cells, ",")));
    }
    // Arcade_Level0 starts "0|43|0:0-3-0-None,1-4-0-None". Commas part the cells, semicolons the
    // lines and bars the fields, so the order of the fields must stay.
    return Format("0|{0}|{1}||0|0", level.m_PlaySeconds, Strings::Join(lines, ";"));
}
} // namespace

std::optional<std::string> GameDefine::GetArcadeLevel(int stageId, int levelId)
{
    // The pointer leads to a constant that lives for the whole run, so nothing has to be freed.
    const BuiltInLevel* level = FindLevel(stageId, levelId);
    return level ? std::optional(RecordText(*level)) : std::nullopt;
}

std::optional<std::string> GameDefine::GetDataHistory(int stageId, int levelId)
{
    const BuiltInLevel* level = FindLevel(stageId, levelId);
    return level ? std::optional(HistoryText(*level)) : std::nullopt;
}
