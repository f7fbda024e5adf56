/*
 * Reads a table from its resource on first request and keeps it in shared storage for later calls.
 * The accessors pass their slot and path to Load, which fills an empty slot and returns a
 * reference into it. The block table also goes through MendBlockTable right after loading, so its
 * callers can count on the frame rows.
 */
#include "puzzle/generator/LevelLibrary.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "puzzle/levels/LevelJson.h"

#include <algorithm>

namespace
{
struct Shelves
{
    std::optional<std::vector<ArcadeStage>> stageConfigList;
    std::optional<ArcadeStage> rushStageConfig;
    std::optional<std::vector<BlockConfig>> m_BlockConfigList;
    std::map<int, std::optional<LevelBlock>> m_Blocks;
    std::optional<std::vector<IceConfig>> iceConfigList;
    std::optional<std::vector<std::vector<int>>> directionIceConfigList;
};

template <class Table>
Table& Load(std::optional<Table>& shelf, std::string_view path)
{
    if (shelf)
        return *shelf;

    const std::optional<std::string> text = Resources::LoadText(path);
    if (text)
        shelf = FromJson<Table>(*text);
    if (shelf)
        return *shelf;

    // Keeping an empty table after a failure means that the error is logged once and later calls
    // return at the first test.
    Log::ContentError(path, text ? "the table cannot be read" : "the table is missing");
    return shelf.emplace();
}

void MendBlockTable(std::vector<BlockConfig>& rows)
{
    // Bad rows go first, because erasing a leading special row changes how many frame rows are
    // missing.
    if (std::erase_if(rows, [](const BlockConfig& row) { return row.l < 1; }) > 0)
        Log::ContentError(LevelLibrary::BlockTablePath, "a block has no lines");

    const auto firstOrdinary = std::ranges::find_if(rows, [](const BlockConfig& row) { return row.id >= 0; });
    // With one special row in front, count starts at 1, and rows with ids -2 and -3, of 2 and 3
    // lines, go in behind it.
    for (int count = static_cast<int>(firstOrdinary - rows.begin()); count < LevelLibrary::FrameRowCount; ++count)
    {
        Log::ContentError(LevelLibrary::BlockTablePath, "three special rows must come first");
        rows.insert(rows.begin() + count, {.id = -(count + 1), .l = count + 1});
    }
}
} // namespace

const std::vector<ArcadeStage>& LevelLibrary::Stages()
{
    return Load(Global<Shelves>().stageConfigList, StagePath);
}

const ArcadeStage& LevelLibrary::RushStage()
{
    return Load(Global<Shelves>().rushStageConfig, RushStagePath);
}

const std::vector<BlockConfig>& LevelLibrary::BlockTable()
{
    std::optional<std::vector<BlockConfig>>& shelf = Global<Shelves>().m_BlockConfigList;
    // An empty slot means a first read, so the table is mended once.
    if (!shelf)
        MendBlockTable(Load(shelf, BlockTablePath));
    return *shelf;
}

const LevelBlock& LevelLibrary::Block(int id)
{
    return Load(Global<Shelves>().m_Blocks[id], Format(BlockPath, id));
}

const std::vector<IceConfig>& LevelLibrary::IceTable()
{
    return Load(Global<Shelves>().iceConfigList, IceTablePath);
}

const std::vector<std::vector<int>>& LevelLibrary::DirectionIceTable()
{
    return Load(Global<Shelves>().directionIceConfigList, DirectionIceTablePath);
}
