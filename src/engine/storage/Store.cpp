/*
 * Keeps the saved values in memory and hands changes to a StoreFile. All calls share one
 * StoreState: setters and deletions note their keys in it, and Commit or Close has Save write
 * either those keys or everything. A failed save keeps the changes, is reported once and makes
 * Commit wait before it tries again. Without a file the changes pile up, and Open lays them over
 * what it reads.
 */
#include "engine/storage/Store.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoreFile.h"

namespace
{
constexpr double RetrySeconds = 2;

struct StoreState
{
    StoredValues m_Values;
    // Keys set or deleted since the last good save. One that is missing from m_Values stands for a
    // deletion.
    StoredKeys m_Changed;
    // Set when the file's rows say nothing about the values any more.
    bool m_MustSaveAll = false;

    std::unique_ptr<StoreFile> m_File;
    // Set while saving fails.
    std::optional<double> m_RetryAt;
    std::vector<StoreProblem> m_UntoldProblems;

    bool HasChanges() const { return m_MustSaveAll || !m_Changed.empty(); }

    void Save()
    {
        // Without a file the changes stay noted for a later Open.
        if (!m_File || !HasChanges())
            return;
        if (m_MustSaveAll ? m_File->SaveAll(m_Values) : m_File->SaveChanges(m_Values, m_Changed))
            OnSaved();
        else
            OnSaveFailed();
    }

    void OnSaved()
    {
        if (m_RetryAt)
            Log::Info("Saving works again.");
        m_RetryAt.reset();
        m_Changed.clear();
        m_MustSaveAll = false;
        // A failure the player has not been told of yet is out of date once saving works.
        std::erase(m_UntoldProblems, StoreProblem::WriteFailed);
    }

    void OnSaveFailed()
    {
        // Only the first failure in a row is logged and queued; later ones just move the next
        // attempt, from 10 seconds to 12 for example.
        if (!m_RetryAt)
        {
            Log::Error("Cannot save the game to " + m_File->Error());
            m_UntoldProblems.push_back(StoreProblem::WriteFailed);
        }
        m_RetryAt = Clock::RealTime() + RetrySeconds;
        // Whoever mends the trouble may well remove or replace the file.
        m_MustSaveAll = true;
    }
};

const StoredValue* Find(std::string_view key)
{
    // The pointer leads into the map and is good only until that entry is erased.
    const StoredValues& values = Global<StoreState>().m_Values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void Put(std::string_view key, StoredValue value)
{
    // Writing an equal value causes no save. The kind is part of the comparison, so int 1 over
    // float 1 is a change.
    if (const StoredValue* present = Find(key); present && *present == value)
        return;
    StoreState& store = Global<StoreState>();
    store.m_Values.insert_or_assign(std::string(key), std::move(value));
    store.m_Changed.emplace(key);
}
} // namespace

void Store::Open(const std::string& dataFolder)
{
    // Comes first because StoreFile locks its folder: opening the same folder again while the old
    // file is held would fail. It also writes pending changes to the old file.
    Close();
    auto file = std::make_unique<StoreFile>(dataFolder);
    StoreFile::Contents contents = file->Load();

    StoreState& store = Global<StoreState>();
    store.m_File = std::move(file);
    if (contents.m_WasDamaged)
        store.m_UntoldProblems.push_back(StoreProblem::Damaged);
    // After DeleteAll or a failed save, memory replaces the whole file, so the rows just read are
    // dropped.
    if (store.m_MustSaveAll)
        return;
    // Unchanged values came from a file opened earlier and must not leak into this one.
    std::erase_if(store.m_Values, [&store](const auto& each) { return !store.m_Changed.contains(each.first); });
    // Needed for deletions, as merge already prefers the values in memory. With a=1 and b=2 in the
    // file, a set to 5 and b deleted before, the result is a=5 alone.
    for (const std::string& key : store.m_Changed)
        contents.m_Values.erase(key);
    store.m_Values.merge(contents.m_Values);
}

void Store::Commit()
{
    StoreState& store = Global<StoreState>();
    // While saving fails, calls before the retry time do nothing.
    if (!store.m_RetryAt || Clock::RealTime() >= *store.m_RetryAt)
        store.Save();
}

void Store::Close()
{
    StoreState& store = Global<StoreState>();
    // Does not wait for the retry time, as this is the last chance with this file. If it fails,
    // the changes remain in memory.
    store.Save();
    store.m_File.reset();
}

bool Store::HasUnsavedChanges()
{
    return Global<StoreState>().HasChanges();
}

std::optional<StoreProblem> Store::TakeProblem()
{
    std::vector<StoreProblem>& problems = Global<StoreState>().m_UntoldProblems;
    if (problems.empty())
        return std::nullopt;
    const StoreProblem problem = problems.front();
    problems.erase(problems.begin());
    return problem;
}

int Store::GetInt(std::string_view key, int fallback)
{
    // get_if gives null for a null pointer as well as for another kind, so both end in the
    // fallback. A stored float is not converted.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback)
{
    const float* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value)
{
    Put(key, value);
}

void Store::SetFloat(std::string_view key, float value)
{
    Put(key, value);
}

void Store::SetString(std::string_view key, std::string_view value)
{
    Put(key, std::string(value));
}

bool Store::HasKey(std::string_view key)
{
    return Find(key) != nullptr;
}

void Store::DeleteKey(std::string_view key)
{
    // Deleting a key known to be absent notes nothing and so causes no save.
    StoreState& store = Global<StoreState>();
    // Before the file is read, there is no telling whether it has the key.
    if (store.m_Values.erase(std::string(key)) > 0 || !store.m_File)
        store.m_Changed.emplace(key);
}

void Store::DeleteAll()
{
    StoreState& store = Global<StoreState>();
    store.m_Values.clear();
    // Makes the next save clear the file's rows too, including those that were never read. Keys
    // already noted in m_Changed do not matter then.
    store.m_MustSaveAll = true;
}

Store::Kind Store::KindOf(std::string_view key)
{
    const StoredValue* value = Find(key);
    if (!value)
        return Kind::Absent;
    if (std::holds_alternative<int>(*value))
        return Kind::Int;
    // Only three kinds can be held, so what is neither int nor float is a string.
    return std::holds_alternative<float>(*value) ? Kind::Float : Kind::String;
}

std::string Store::Describe(std::string_view key)
{
    const StoredValue* value = Find(key);
    return value ? std::visit([](const auto& held) { return Strings::ToString(held); }, *value) : "";
}

std::vector<std::string> Store::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : Global<StoreState>().m_Values)
        keys.push_back(key);
    return keys;
}
