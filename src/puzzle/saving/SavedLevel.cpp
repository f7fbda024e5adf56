/*
 * Reads and writes the level in progress as separate store entries: a JSON record, a history text
 * and a count for each body. Keys are built anew on every call from the stage and mode that are
 * current at that moment, so a change of stage redirects these calls without further notice.
 * Dropping progress leaves the record alone, whereas reading a damaged record drops both.
 */
#include "puzzle/saving/SavedLevel.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Log.h"
#include "puzzle/levels/LevelJson.h"
#include "puzzle/model/SavedText.h"
#include "puzzle/saving/SavedObstacles.h"

namespace
{
std::string RecordKey()
{
    return PlayerDataModule::Instance().StageKey(GameDefine::ArcadeCollectLevel);
}

std::string HistoryKey(LevelType type)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    return Format(GameDefine::GameHistory, type, player.CurrentStageIndex(), player.ModeSuffrix());
}

// The longer DropProgress spells out this key and the history key again for a given stage. The
// arguments and their order must stay alike in both places, or entries outlive the drop.
std::string PlanetCountKey(PlanetKind kind, int index)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    return Format(GameDefine::ArcadePlanetCribCount, player.CurrentStageIndex(), kind, index, player.ModeSuffrix());
}
} // namespace

std::optional<ArcadeLevel> SavedLevel::ReadRecord()
{
    if (!PlayerPrefsUtil::Exists(RecordKey()))
        return std::nullopt;

    // Text that does not parse and a level that fails IsSound are treated alike below.
    std::optional<ArcadeLevel> level = FromJson<ArcadeLevel>(PlayerPrefsUtil::GetString(RecordKey()));
    if (level && level->IsSound())
        return level;

    Log::Warning("The saved level record is damaged, so another level is made");
    PlayerPrefsUtil::DeleteKey(RecordKey());
    DropProgress();
    return std::nullopt;
}

void SavedLevel::WriteRecord(const ArcadeLevel& level)
{
    PlayerPrefsUtil::Set(RecordKey(), level);
}

void SavedLevel::ReplaceRecordIce(const ArcadeLevel::IceMap& was, const ArcadeLevel::IceMap& now)
{
    if (!PlayerPrefsUtil::Exists(RecordKey()))
        return;
    std::optional<ArcadeLevel> record = FromJson<ArcadeLevel>(PlayerPrefsUtil::GetString(RecordKey()));
    // The whole ice map has to match, so a record with other ice stays untouched, and so does one
    // that has already been changed.
    if (!record || record->icePosDic != was)
        return;

    record->icePosDic = now;
    WriteRecord(*record);
}

std::string SavedLevel::ReadHistory()
{
    return PlayerPrefsUtil::GetString(HistoryKey(LevelType::Collect));
}

void SavedLevel::WriteHistory(std::string_view text, LevelType type)
{
    PlayerPrefsUtil::SetString(HistoryKey(type), text);
}

int SavedLevel::ReadPlanetCount(PlanetKind kind, int index)
{
    // A stored -3 comes back as 0, and the store itself keeps its value.
    return std::clamp(PlayerPrefsUtil::GetInt(PlanetCountKey(kind, index)), 0, SavedText::MaxNumber);
}

void SavedLevel::WritePlanetCount(PlanetKind kind, int index, int count)
{
    PlayerPrefsUtil::SetInt(PlanetCountKey(kind, index), count);
}

void SavedLevel::DropProgress()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    DropProgress(player.CurrentStageIndex(), player.ModeSuffrix());
}

void SavedLevel::DropProgress(int stageId, std::string_view modeSuffrix)
{
    for (const LevelType type : {LevelType::Collect, LevelType::Survival})
        PlayerPrefsUtil::DeleteKey(Format(GameDefine::GameHistory, type, stageId, modeSuffrix));
    for (const PlanetKind kind : EnumValues<PlanetKind>())
    {
        // The level is not at hand here, so every index a body could have is tried.
        for (int index = 0; index < PlanetConfig::MaxBodiesOfKind; ++index)
            PlayerPrefsUtil::DeleteKey(Format(GameDefine::ArcadePlanetCribCount, stageId, kind, index, modeSuffrix));
    }
    SavedObstacles::DropAll(stageId, modeSuffrix);
}
