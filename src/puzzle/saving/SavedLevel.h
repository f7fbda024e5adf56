#pragma once

#include "puzzle/levels/ArcadeLevel.h"

// The level in progress as the store holds it, for the current stage and mode: its record, its board and its bodies'
// counts. SavedObstacles holds the rest.
class SavedLevel
{
public:
    // Nothing if there is none. A record that is damaged is dropped, and with it the play that was made on it.
    static std::optional<ArcadeLevel> ReadRecord();
    static void WriteRecord(const ArcadeLevel& level);
    // Where the stored record has the ice `was`, it gets `now`: setting up a new board can turn ice into another kind.
    static void ReplaceRecordIce(const ArcadeLevel::IceMap& was, const ArcadeLevel::IceMap& now);

    // The text of HistoryBase::ToString(); empty when no level is in progress.
    static std::string ReadHistory();
    static void WriteHistory(std::string_view text, LevelType type = LevelType::Collect);

    static int ReadPlanetCount(PlanetKind kind, int index);
    static void WritePlanetCount(PlanetKind kind, int index, int count);

    // Forgets everything but the record, so that the same level starts anew.
    static void DropProgress();
    static void DropProgress(int stageId, std::string_view modeSuffrix);
};
