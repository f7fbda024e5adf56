/*
 * Converts between directions and unit offsets through the tables in the header. Both ways rely on
 * each enum counting from None = 0 in the order of its tables, so an enum and its tables must
 * change together.
 */
#include "puzzle/model/Direction.h"

#include <algorithm>

namespace
{
template <class Offset, size_t Count, class Kind>
Offset OffsetOf(const std::array<Offset, Count>& offsets, Kind direction)
{
    // None gives 0 - 1, which wraps to the largest size_t, fails the bound check and yields the
    // zero offset.
    const size_t index = static_cast<size_t>(direction) - 1;
    return index < Count ? offsets[index] : Offset{};
}

template <class Kind, size_t Count>
Kind DirectionOf(const std::array<CellPos, Count>& offsets, CellPos offset)
{
    // The offset {0, -1} is at index 2 of the four-way table, so it gives 3, Left. The zero offset
    // is in neither table and gives None.
    const auto found = std::ranges::find(offsets, offset);
    return found == offsets.end() ? Kind::None : static_cast<Kind>(found - offsets.begin() + 1);
}
} // namespace

Vec2 Direction::Direction4ToPos(Direction4 direction)
{
    return OffsetOf(m_Direction4Array, direction);
}

Vec2 Direction::Direction8ToPos(Direction8 direction)
{
    return OffsetOf(m_Direction8Array, direction);
}

CellPos Direction::Direction4ToIntPos(Direction4 direction)
{
    return OffsetOf(m_Direction4IntArray, direction);
}

CellPos Direction::Direction8ToIntPos(Direction8 direction)
{
    return OffsetOf(m_Direction8IntArray, direction);
}

Direction4 Direction::IntPosToDirection4(CellPos offset)
{
    return DirectionOf<Direction4>(m_Direction4IntArray, offset);
}

Direction8 Direction::IntPosToDirection8(CellPos offset)
{
    return DirectionOf<Direction8>(m_Direction8IntArray, offset);
}
