#pragma once

#include <optional>
#include <string>

// The hand-made tutorial levels. Both give nothing for a level that is generated.
namespace GameDefine
{
// The level's record, as the JSON of an ArcadeLevel.
std::optional<std::string> GetArcadeLevel(int stageId, int levelId);
// The level's numbers, as a saved board.
std::optional<std::string> GetDataHistory(int stageId, int levelId);
} // namespace GameDefine
