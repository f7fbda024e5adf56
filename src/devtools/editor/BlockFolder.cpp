/*
 * Keeps the editor's blocks in memory next to their numbered JSON files. The constructor runs the
 * files through Parse and sorts them into blocks and names of unreadable ones. Save writes the
 * file before it touches the map, and FreeId asks the disk, so an unreadable file keeps its number
 * and is not overwritten by a new block.
 */
#include "devtools/editor/BlockFolder.h"

#include "app/definitions/GameDefine.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "puzzle/levels/LevelJson.h"

std::optional<LevelBlock> BlockFolder::Parse(std::string_view text)
{
    const std::optional<LevelBlock> block = FromJson<LevelBlock>(text);
    if (!block || block->line < 0 || block->line > MostLines)
        return std::nullopt;
    const auto isOnIt = [&](const BlockCell& cell) {
        return cell.column >= 0 && cell.column < GameDefine::ColumnNum && cell.line >= 0 && cell.line < block->line;
    };
    return std::ranges::all_of(block->cellList, isOnIt) ? block : std::nullopt;
}

BlockFolder::BlockFolder(std::string folder) : m_Folder(std::move(folder))
{
    Files::MakeFolder(m_Folder);
    for (int id = 0; Files::Exists(FileOf(id)); ++id)
    {
        // The file's number replaces the id stored inside it, so a copied file becomes a block of
        // its own.
        if (const std::optional<LevelBlock> block = Parse(Files::Read(FileOf(id)).value_or("")))
            (m_Blocks[id] = *block).id = id;
        else
            m_Unreadable.push_back(Paths::FileName(FileOf(id)));
    }
}

int BlockFolder::FreeId() const
{
    // With files 0, 1 and 3 this gives 2, where the constructor also stops reading.
    int id = 0;
    while (Files::Exists(FileOf(id)))
        ++id;
    return id;
}

bool BlockFolder::Save(const LevelBlock& block)
{
    const std::string json = ToJson(block);
    Log::Error("json = " + json);
    if (!Files::Write(FileOf(block.id), json))
        return false;
    m_Blocks[block.id] = block;
    return true;
}

std::string BlockFolder::FileOf(int id) const
{
    return Format("{0}/level_{1}.txt", m_Folder, id);
}
