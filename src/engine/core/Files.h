#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files. Nothing here throws, and writing makes any missing folders.
namespace Files
{
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
std::optional<std::string> Read(const std::string& path);
// Replaces the file in one step: whatever happens, it holds either the old content or the new.
bool Write(const std::string& path, std::string_view content);
// A file that would outgrow `maxBytes` is first moved to "<path>.1", in place of the one before.
bool AppendBounded(const std::string& path, std::string_view content, size_t maxBytes);
bool Move(const std::string& from, const std::string& to);
// Removes a file, or a folder with all in it. True if it is gone.
bool Remove(const std::string& path);
bool MakeFolder(const std::string& path);
// The names of the files in a folder, sorted.
std::vector<std::string> List(const std::string& folder);
// The files in a folder and below it, as sorted paths from it.
std::vector<std::string> ListTree(const std::string& folder);
} // namespace Files
