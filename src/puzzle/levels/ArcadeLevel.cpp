/*
 * Starts a level record with a number in every cell, then lets LevelBuilder take numbers away and
 * add obstacles through the Add methods. These methods keep linked fields in step, such as the two
 * forms of the flips, or water and its cover. IsSound is the separate check for a record that may
 * be damaged: it tests kinds, counts, positions and layout, and changes nothing.
 */
#include "puzzle/levels/ArcadeLevel.h"

#include "puzzle/levels/LevelBuilder.h"
#include "puzzle/model/Lists.h"
#include "puzzle/model/SavedText.h"

namespace
{
constexpr int LotusPlies = 2;

bool IsWithin(int value, int min, int max)
{
    return value >= min && value <= max;
}

bool IsCount(int value)
{
    return IsWithin(value, 0, SavedText::MaxNumber);
}

bool IsSoundIce(const IceItem& ice)
{
    return IsWithin(ice.plies, 0, ArcadeLevel::MaxIcePlies);
}

bool IsSoundPlanet(const PlanetConfig& planet)
{
    return IsWithin(planet.pos.line, 0, ArcadeLevel::MaxLines) && IsColumn(planet.pos.column) &&
           IsWithin(planet.size, 1, GameDefine::ColumnNum);
}

bool HasSoundLayout(const ArcadeLevel& level)
{
    // The height comes first, because the loop below indexes preLayout by it. Rows beyond the
    // level's own height are allowed and not looked at.
    if (!IsWithin(level.line, 1, ArcadeLevel::MaxLines) || std::ssize(level.preLayout) < level.line ||
        !IsCount(level.useNum))
        return false;

    int dealtCells = 0;
    for (int line = 0; line < level.line; ++line)
    {
        if (!std::ranges::all_of(level.preLayout[line], IsCount))
            return false;
        dealtCells += std::ranges::count(level.preLayout[line], ArcadeLevel::DealtCell);
    }
    // With 8 lines and a useNum of 5, at most 8 * 9 - 5 = 67 cells may wait for a number. The
    // maximum covers a useNum greater than the board, where no cell may wait at all.
    return dealtCells <= std::max(level.DealtCount(), 0);
}

template <class Map>
bool HasKnownKinds(const Map& map)
{
    // A number that matches no enumerator has no name, and this is how an unknown kind shows
    // itself.
    return std::ranges::none_of(map, [](const auto& entry) { return EnumName(entry.first).empty(); });
}

template <class Map>
bool HasSoundCounts(const Map& map)
{
    return std::ranges::all_of(map, [](const auto& entry) { return IsCount(entry.second); });
}

template <class Map, class Test>
bool HasSoundItems(const Map& map, Test isSound)
{
    return std::ranges::all_of(map, [&](const auto& entry) { return std::ranges::all_of(entry.second, isSound); });
}
} // namespace

ArcadeLevel::ArcadeLevel(int id, LevelType type, int line, int fireFlyCount, const std::vector<LevelBlock>& blocks,
                         const GoalList& goals, const std::optional<IceConfig>& iceConfig)
    : id(id), type(type), line(line), preLayout(line, std::vector<int>(GameDefine::ColumnNum, DealtCell))
{
    // The builder works on this object, so it must run in the body, once all fields have their
    // starting values.
    LevelBuilder(*this, goals, iceConfig).Build(fireFlyCount, blocks);
}

bool ArcadeLevel::IsSound() const
{
    const bool hasKnownKinds = HasKnownKinds(icePosDic) && HasKnownKinds(fireFlyDic) && HasKnownKinds(cellPosDic) &&
                               HasKnownKinds(planetDic) && HasKnownKinds(butterflyDic) && HasKnownKinds(m_FlipDic);
    // A planet carries its own type besides the key it is listed under, and the two must agree.
    const bool listsPlanetsByKind = std::ranges::all_of(planetDic, [](const auto& entry) {
        return std::ranges::all_of(entry.second,
                                   [&](const PlanetConfig& planet) { return planet.type == entry.first; });
    });
    return hasKnownKinds && listsPlanetsByKind && HasSoundLayout(*this) && HasSoundItems(icePosDic, IsSoundIce) &&
           HasSoundItems(planetDic, IsSoundPlanet) && HasSoundCounts(fireFlyDic) && HasSoundCounts(targetNumDic) &&
           HasSoundCounts(butterflyDic);
}

void ArcadeLevel::AddFlipItem(CellPos pos, FlipType kind)
{
    // Flips are stored twice, as a list and by kind; adding through here keeps both forms equal.
    flipList.push_back({pos, kind});
    AddFlipToDic(flipList.back());
}

void ArcadeLevel::AddFlipToDic(FlipItem item)
{
    m_FlipDic[item.kind].push_back({item.pos.line, item.pos.column});
}

void ArcadeLevel::AddIceItem(IceType kind, CellPos pos, int plies)
{
    icePosDic[kind].push_back({pos, plies});
}

void ArcadeLevel::AddGrassItem(GrassType kind, CellPos pos)
{
    // The cover is added on top of the grass entry at the same cell, so each water cell appears in
    // both cellPosDic and icePosDic. Plain grass gets no cover.
    cellPosDic[kind].push_back(pos);
    if (kind == GrassType::Bubble)
        AddIceItem(IceType::Leaf, pos, 1);
    else if (kind == GrassType::Pond)
        AddIceItem(IceType::Lotus, pos, LotusPlies);
    else if (kind == GrassType::FrogPond)
        AddIceItem(IceType::Frog, pos, 1);
}

void ArcadeLevel::RemoveCommonIceItem(CellPos pos)
{
    for (const IceType kind : {IceType::Ice, IceType::DirectionIce})
    {
        // Indexing a kind that is absent would add an empty entry to the record, hence the test.
        if (icePosDic.contains(kind))
            std::erase_if(icePosDic[kind], [pos](const IceItem& ice) { return ice.pos == pos; });
    }
}

void ArcadeLevel::AddCollectType(CollectType category)
{
    if (!Lists::Contains(collectTypeList, category))
        collectTypeList.push_back(category);
}
