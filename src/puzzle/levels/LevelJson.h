#pragma once

#include "engine/core/JsonRecord.h"
#include "puzzle/levels/ArcadeLevel.h"

// With these, ToJson() and FromJson() take level records and level tables, which write their cells as short arrays.

Json WriteScalar(CellPos pos);
Json WriteScalar(IceItem ice);
Json WriteScalar(FlipItem flip);
Json WriteScalar(BlockCell cell);

bool ReadScalar(const Json& json, CellPos& pos);
bool ReadScalar(const Json& json, IceItem& ice);
bool ReadScalar(const Json& json, FlipItem& flip);
bool ReadScalar(const Json& json, BlockCell& cell);
