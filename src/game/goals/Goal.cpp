/*
 * Turns a level's data into goals and answers how many of each are asked for, how many remain and
 * which GoalType stands for it. A Goal is a variant, so each function dispatches on the category
 * it holds and then reads the map or getter of that category. Of and Remaining work from the
 * history of a game in progress, while Total works from the level's own definition. A new category
 * needs a case in Total and Remaining, or they will not compile.
 */
#include "game/goals/Goal.h"

#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// Merges several lambdas into one visitor, whose call operator is picked by overload resolution on
// the type that the variant holds.
template <class... Cases>
struct ByCategory : Cases...
{
    using Cases::operator()...;
};
template <class... Cases>
ByCategory(Cases...) -> ByCategory<Cases...>;

// What a level's map holds for a kind: a count, or a list to count.
template <class Kind, class Value>
int CountIn(const OrderedMap<Kind, Value>& map, Kind kind)
{
    // A kind that the map lacks counts as 0; find is used because the map is const and must not
    // gain an entry.
    const auto entry = map.find(kind);
    if (entry == map.end())
        return 0;
    if constexpr (std::is_integral_v<Value>)
        return entry->second;
    else
        return static_cast<int>(entry->second.size());
}

// The others are only in the way.
bool IsCollected(const Goal& goal)
{
    // The generic lambda takes the categories without a rule of their own. For the same argument
    // type, overload resolution prefers a plain lambda to a generic one, so the order of the cases
    // does not matter.
    return std::visit(ByCategory{
                          [](PlanetKind kind) { return kind != PlanetKind::LetterBox; },
                          [](IceType kind) { return kind == IceType::LeafY || kind == IceType::DirectionIce; },
                          [](FlipType kind) { return kind == FlipType::Floor; },
                          [](auto) { return true; },
                      },
                      goal);
}
} // namespace

std::vector<Goal> Goals::Of(const ArcadeCollectHistory& history)
{
    std::vector<Goal> goals;
    // Looks at the keys alone, not the counts: a kind with 0 left is still a goal while its entry
    // exists, so its slot does not vanish when a saved game is restored.
    const auto add = [&](bool isAskedFor, const auto& kinds) {
        for (const auto& entry : kinds)
            if (isAskedFor && IsCollected(entry.first))
                goals.emplace_back(entry.first);
    };
    add(history.m_IsGrass, history.m_GrassDic);
    add(history.m_IsFireFly, history.m_RemainFireFlyDic);
    add(history.m_IsPlanet, history.m_RemainPlanetDic);
    add(history.m_IsIce, history.m_IceDic);
    add(history.m_IsFlip, history.m_FlipCellDic);
    add(history.m_IsButterfly, history.m_ButterflyRemainDic);
    add(history.m_IsTargetNum, history.m_TargetNumRemainDic);
    return goals;
}

int Goals::Total(const Goal& goal, const ArcadeLevel& level)
{
    // Each planet3 adds GrassPerPlanet to the grass goal, on top of the grass already laid out.
    const int grassToGrow = CountIn(level.planetDic, PlanetKind::planet3) * ArcadeCollectHistory::GrassPerPlanet;
    return std::visit(ByCategory{
                          [&](GrassType kind) {
                              // With 10 Grass cells and 2 planet3 entries, Grass totals 10 + 2 *
                              // GrassPerPlanet. Bubble, Pond and FrogPond get no such extra.
                              return CountIn(level.cellPosDic, kind) + (kind == GrassType::Grass ? grassToGrow : 0);
                          },
                          [&](FireFlyType kind) { return CountIn(level.fireFlyDic, kind); },
                          [&](PlanetKind kind) { return CountIn(level.planetDic, kind); },
                          [&](IceType kind) { return CountIn(level.icePosDic, kind); },
                          [&](FlipType kind) { return CountIn(level.m_FlipDic, kind); },
                          [&](ButterflyType kind) { return CountIn(level.butterflyDic, kind); },
                          [&](int number) { return CountIn(level.targetNumDic, number); },
                      },
                      goal);
}

int Goals::Remaining(const Goal& goal, const ArcadeCollectHistory& history)
{
    return std::visit(ByCategory{
                          [&](GrassType kind) { return history.GetRemainGrassNum(kind); },
                          [&](FireFlyType kind) { return history.GetRemainFireFlyCount(kind); },
                          [&](PlanetKind kind) { return history.GetRemainPlanetCount(kind); },
                          [&](IceType kind) { return history.GetRemainTargetIceNum(kind); },
                          [&](FlipType kind) { return history.GetRemainTargetFlipNum(kind); },
                          [&](ButterflyType kind) { return history.GetRemainButterflyNum(kind); },
                          [&](int number) { return history.GetRemainTargetNum(number); },
                      },
                      goal);
}

GoalType Goals::TypeOf(const Goal& goal)
{
    // Numbers are settled first, because any int maps to Number and could not be listed in the
    // table.
    if (std::holds_alternative<int>(goal))
        return GoalType::Number;

    constexpr std::pair<Goal, GoalType> Types[] = {
        {GrassType::Bubble, GoalType::Bubble},     {GrassType::Pond, GoalType::Pond},
        {GrassType::FrogPond, GoalType::FrogPond}, {FireFlyType::Common, GoalType::Elf},
        {FireFlyType::Ice, GoalType::ElfIce},      {FireFlyType::SuperIce, GoalType::ElfGhost},
        {PlanetKind::planet1, GoalType::SlimeY},   {PlanetKind::planet2, GoalType::SlimeB},
        {PlanetKind::planet3, GoalType::SlimeG},   {PlanetKind::SlimeWeak, GoalType::FlowerPot},
        {IceType::LeafY, GoalType::LeafY},         {IceType::DirectionIce, GoalType::DirectionIce},
        {FlipType::Floor, GoalType::ReverseFloor}, {ButterflyType::Butterfly, GoalType::Butterfly},
    };
    for (const auto& [known, type] : Types)
        if (known == goal)
            return type;
    // GrassType::Grass has no row in the table and ends here, as does any other kind that is not
    // listed.
    return GoalType::Grass;
}
