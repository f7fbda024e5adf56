/*
 * Writes level cells as short JSON arrays and reads them back; an element's place in the array
 * alone tells which member it is. So each WriteScalar and its ReadScalar must list the same
 * members in the same order.
 */
#include "puzzle/levels/LevelJson.h"

namespace
{
template <class... Fields>
Json WriteArray(Fields... fields)
{
    return Json::Array({JsonCodec::Write(fields)...});
}

template <class... Fields>
bool ReadArray(const Json& json, Fields&... fields)
{
    // The reads run left to right and stop at the first failure, which leaves the earlier fields
    // already changed. Elements beyond the fields are ignored.
    int index = 0;
    return json.IsArray() && json.Items().size() >= sizeof...(fields) &&
           (JsonCodec::Read(json[index++], fields) && ...);
}
} // namespace

Json WriteScalar(CellPos pos)
{
    return WriteArray(pos.line, pos.column);
}

Json WriteScalar(IceItem ice)
{
    return WriteArray(ice.pos.line, ice.pos.column, ice.plies);
}

Json WriteScalar(FlipItem flip)
{
    return WriteArray(flip.pos.line, flip.pos.column, flip.kind);
}

// Column comes before line here, unlike in the other records.
Json WriteScalar(BlockCell cell)
{
    return WriteArray(cell.column, cell.line, cell.kind);
}

bool ReadScalar(const Json& json, CellPos& pos)
{
    return ReadArray(json, pos.line, pos.column);
}

bool ReadScalar(const Json& json, IceItem& ice)
{
    return ReadArray(json, ice.pos.line, ice.pos.column, ice.plies);
}

bool ReadScalar(const Json& json, FlipItem& flip)
{
    return ReadArray(json, flip.pos.line, flip.pos.column, flip.kind);
}

bool ReadScalar(const Json& json, BlockCell& cell)
{
    return ReadArray(json, cell.column, cell.line, cell.kind);
}
