#include "services/game/SavedGameShelf.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Saturate.h"

#include <algorithm>

namespace
{
using Copy = SavedGameShelf::Copy;

constexpr std::string_view CurrentExtension = ".json";
constexpr std::string_view UnmergedExtension = ".unmerged";

std::optional<Copy> ReadCopy(const std::string& name, const std::string& path)
{
    Copy blank{{.m_Name = name}, {}};
    if (!Files::Exists(path))
        return blank;
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        return std::nullopt;

    const Json file = Json::Parse(*text).value_or(nullptr);
    if (file["data"].IsString())
        return Copy{{name, file["description"].AsString(), std::max(file["revision"].AsInt(), 1)},
                    file["data"].AsString()};
    Log::Warning(path + " is damaged, and is moved aside");
    return Files::Move(path, path + ".damaged") ? std::optional(blank) : std::nullopt;
}

bool WriteCopy(const Copy& copy, const std::string& path)
{
    const Json file = Json::Object({{"revision", copy.m_Metadata.m_Revision},
                                    {"description", copy.m_Metadata.m_Description},
                                    {"data", copy.m_Data}});
    return Files::Write(path, file.DumpIndented());
}
} // namespace

bool SavedGameShelf::IsValidName(std::string_view name)
{
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !name.empty() && std::ranges::all_of(name, isAllowed);
}

std::string SavedGameShelf::PathOf(const std::string& name, std::string_view extension) const
{
    return Paths::Join(m_Folder, name + std::string(extension));
}

std::optional<Copy> SavedGameShelf::Read(const std::string& name) const
{
    return ReadCopy(name, PathOf(name, CurrentExtension));
}

std::vector<SavedGameMetadata> SavedGameShelf::List() const
{
    std::vector<SavedGameMetadata> games;
    for (const std::string& file : Files::List(m_Folder))
    {
        const std::optional<Copy> copy = file.ends_with(CurrentExtension) ? Read(Paths::Stem(file)) : std::nullopt;
        if (copy && copy->m_Metadata.m_Revision > 0)
            games.push_back(copy->m_Metadata);
    }
    return games;
}

bool SavedGameShelf::SettleConflict(const std::string& name, const GameService::ConflictChooser& choose)
{
    const std::string unmergedPath = PathOf(name, UnmergedExtension);
    if (!Files::Exists(unmergedPath))
        return true;
    const std::optional<Copy> original = Read(name);
    const std::optional<Copy> unmerged = ReadCopy(name, unmergedPath);
    if (!original || !unmerged)
        return false;

    const bool keepsUnmerged = choose && choose(original->m_Data, unmerged->m_Data) == SavedGameChoice::Unmerged;
    return (!keepsUnmerged || Replace(*original, *unmerged)) && Files::Remove(unmergedPath);
}

bool SavedGameShelf::Commit(const Copy& copy)
{
    const std::string& name = copy.m_Metadata.m_Name;
    const std::optional<Copy> stored = Read(name);
    if (!stored)
        return false;
    const int revision = stored->m_Metadata.m_Revision;
    const bool isOvertaken = revision > copy.m_Metadata.m_Revision && revision != m_OwnRevisions[name];
    return isOvertaken ? WriteCopy(copy, PathOf(name, UnmergedExtension)) : Replace(*stored, copy);
}

bool SavedGameShelf::Replace(const Copy& stored, Copy replacement)
{
    const std::string& name = stored.m_Metadata.m_Name;
    replacement.m_Metadata.m_Revision = m_OwnRevisions[name] = SaturatingAdd(stored.m_Metadata.m_Revision, 1);
    return WriteCopy(replacement, PathOf(name, CurrentExtension));
}

bool SavedGameShelf::Delete(const std::string& name) const
{
    return Files::Remove(PathOf(name, UnmergedExtension)) && Files::Remove(PathOf(name, CurrentExtension));
}
