#pragma once

#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Log.h"

// Reads an event's saved record. One that is unreadable, or that its own IsSound() rejects, counts as missing, so that
// damaged data costs one round of the event and never the game.
template <class Record>
std::optional<Record> LoadStoredRecord(std::string_view key)
{
    const std::string text = PlayerPrefsUtil::GetString(key);
    if (text.empty())
        return std::nullopt;

    std::optional<Record> record = FromJson<Record>(text);
    if (record && record->IsSound())
        return record;
    Log::Warning(Format("The record under \"{0}\" is damaged and counts as missing", key));
    return std::nullopt;
}
