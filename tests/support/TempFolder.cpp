/*
 * Creates a uniquely named temporary folder and deletes it with its contents.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "moonsum-XXXXXX")
{
    // Replaces the X's within m_Path itself.
    if (!mkdtemp(m_Path.data()))
        throw std::runtime_error("cannot make a folder like " + m_Path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
