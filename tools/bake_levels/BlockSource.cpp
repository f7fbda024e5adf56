/*
 * Reads blocks for the level tables, either drawn as rows of signs or stored as one JSON record,
 * and counts their cells for the summary row. In a drawing, each paragraph becomes a block, each
 * line a row, and each sign goes through Legend to the cells it stands for. AddCell also keeps the
 * block's list of types in step with its cells. Wrong input ends in SourceLine::Fail, which
 * throws.
 */
#include "BlockSource.h"

#include "SourceFile.h"
#include "engine/core/Strings.h"
#include "puzzle/levels/LevelJson.h"
#include "puzzle/model/Lists.h"

namespace
{
using enum BlockCellKind;

// Ice comes before the grass under it: the level builder puts no ice on a cell that already has grass.
const std::map<std::string, std::vector<BlockCellKind>> Legend = {
    {".", {}},           {"_", {Blank}},      {"#", {Stone}},   {"\"", {Grass}},       {"*", {Ice}},
    {"%", {Ice, Grass}}, {"@", {PlanetSlot}}, {"&", {LeafIce}}, {"~", {InfiniteFlip}}, {"U", {FlowerPot}},
};

// Every kind that Legend uses needs an entry here, since AddCell looks it up with at(), which
// throws when the key is missing.
const std::map<BlockCellKind, BlockType> TypeOfKind = {
    {Blank, BlockType::Null},   {Stone, BlockType::Stone},         {Grass, BlockType::Special},
    {Ice, BlockType::Ice},      {PlanetSlot, BlockType::Planet},   {InfiniteFlip, BlockType::Floor},
    {LeafIce, BlockType::Leaf}, {FlowerPot, BlockType::SlimeWeak},
};

void AddCell(LevelBlock& block, BlockCell cell)
{
    block.cellList.push_back(cell);
    // The list holds each type once, in the order in which the types first appear.
    if (const BlockType type = TypeOfKind.at(cell.kind); !Lists::Contains(block.typeList, type))
        block.typeList.push_back(type);
}

void AddLine(LevelBlock& block, const SourceLine& line)
{
    const std::vector<std::string> signs = Strings::Split(line.m_Text, ' ', Strings::Empties::Drop);
    if (std::ssize(signs) != GameDefine::ColumnNum)
        line.Fail("a line has nine cells, with blanks between them");

    // A sign that stands for nothing still takes up its column. A row that starts "% . #" gives
    // ice and then grass in column 0, nothing in column 1 and stone in column 2.
    for (int column = 0; column < GameDefine::ColumnNum; ++column)
    {
        const auto meaning = Legend.find(signs[column]);
        if (meaning == Legend.end())
            line.Fail(Format("'{0}' is no cell", signs[column]));
        for (const BlockCellKind kind : meaning->second)
            AddCell(block, {column, block.line, kind});
        // As in the block editor, grass under ice is what marks a block as difficult.
        if (meaning->second.size() > 1)
            block.difficulty = 1;
    }
    // AddCell has used this as the row of the new cells, so it may rise only after them.
    ++block.line;
}

LevelBlock ReadEditorRecord(const std::string& path)
{
    const std::optional<LevelBlock> block = FromJson<LevelBlock>(ReadSource(path));
    if (!block || block->line < 1)
        SourceLine{"", path}.Fail("this is not a block's record");
    return *block;
}
} // namespace

std::vector<LevelBlock> ReadBlocks(const std::string& path)
{
    // Any other extension is taken for a single record from the editor.
    if (!path.ends_with(".blocks"))
        return {ReadEditorRecord(path)};

    std::vector<LevelBlock> blocks;
    for (const Paragraph& drawing : ReadParagraphs(path))
    {
        LevelBlock& block = blocks.emplace_back();
        for (const SourceLine& line : drawing)
            AddLine(block, line);
    }
    return blocks;
}

BlockConfig SummaryOf(const LevelBlock& block)
{
    // This counts cells, not signs: one "%" adds to both `i` and `g`. Blank and InfiniteFlip cells
    // have no column in the summary.
    const auto count = [&](BlockCellKind kind) {
        return static_cast<int>(std::ranges::count(block.cellList, kind, &BlockCell::kind));
    };
    return {.id = block.id,
            .l = block.line,
            .s = count(Stone),
            .g = count(Grass),
            .i = count(Ice),
            .e = count(PlanetSlot),
            .f = count(LeafIce),
            .w = count(FlowerPot)};
}
