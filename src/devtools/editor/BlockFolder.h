#pragma once

#include "puzzle/levels/LevelTables.h"

// The editor's block files, level_0.txt and upwards.
class BlockFolder
{
public:
    // Taller than any level that a block could go into.
    static constexpr int MostLines = 60;

    // Nothing unless the text is a block whose cells all lie on it.
    static std::optional<LevelBlock> Parse(std::string_view text);

    // Reads up to the first number that has no file.
    explicit BlockFolder(std::string folder);

    // By the number of their file.
    const std::map<int, LevelBlock>& Blocks() const { return m_Blocks; }
    // The names of the files that were passed over.
    const std::vector<std::string>& Unreadable() const { return m_Unreadable; }
    // The first number that no file has.
    int FreeId() const;
    // False, with nothing changed, if the file cannot be written.
    bool Save(const LevelBlock& block);

private:
    std::string FileOf(int id) const;

    std::string m_Folder;
    std::map<int, LevelBlock> m_Blocks;
    std::vector<std::string> m_Unreadable;
};
