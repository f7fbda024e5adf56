// moonsum-bake-levels SOURCE_FOLDER BAKED_FOLDER
//
// Turns the blocks and stages as a designer writes them into the records that the game reads. See docs/levels.md.

#include "BlockSource.h"
#include "StageSource.h"
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "puzzle/generator/LevelLibrary.h"
#include "puzzle/levels/LevelJson.h"

#include <cstdio>
#include <stdexcept>

namespace
{
constexpr auto SpecialFile = "special.blocks";

template <class Record>
void WriteTable(const std::string& bakedFolder, std::string_view name, const Record& record)
{
    const std::string path = Format("{0}/{1}.json", bakedFolder, name);
    if (!Files::Write(path, ToJson(record)))
        throw std::runtime_error(Format("{0}: error: the file cannot be written", path));
}

// The special blocks come first and count down from -1. The others count up from 0, through the files by name.
std::vector<LevelBlock> ReadAllBlocks(const std::string& folder)
{
    std::vector<LevelBlock> blocks = ReadBlocks(Paths::Join(folder, SpecialFile));
    int id = 0;
    for (LevelBlock& block : blocks)
        block.id = --id;

    id = 0;
    for (const std::string& file : Files::List(folder))
    {
        if (file == SpecialFile || !(file.ends_with(".blocks") || file.ends_with(".txt")))
            continue;
        for (const LevelBlock& block : ReadBlocks(Paths::Join(folder, file)))
            blocks.emplace_back(block).id = id++;
    }
    return blocks;
}

void Bake(const std::string& sourceFolder, const std::string& bakedFolder)
{
    WriteTable(bakedFolder, LevelLibrary::StagePath, ReadStages(Paths::Join(sourceFolder, "journey.stages")));
    WriteTable(bakedFolder, LevelLibrary::RushStagePath, ReadStages(Paths::Join(sourceFolder, "rush.stages")).front());

    const std::vector<LevelBlock> blocks = ReadAllBlocks(Paths::Join(sourceFolder, "blocks"));
    Files::Remove(Paths::Join(bakedFolder, Paths::Parent(LevelLibrary::BlockPath)));
    std::vector<BlockConfig> table;
    for (const LevelBlock& block : blocks)
    {
        WriteTable(bakedFolder, Format(LevelLibrary::BlockPath, block.id), block);
        table.push_back(SummaryOf(block));
    }
    // Last, since the build takes it as the sign that all went well.
    WriteTable(bakedFolder, LevelLibrary::BlockTablePath, table);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("usage: moonsum-bake-levels SOURCE_FOLDER BAKED_FOLDER\n", stderr);
        return 2;
    }
    try
    {
        Bake(argv[1], argv[2]);
        return 0;
    }
    catch (const std::runtime_error& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
