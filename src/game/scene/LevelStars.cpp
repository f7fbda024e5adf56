/*
 * Works out the stars for a won level. GetCollectStarNum adds up the level's goals, each kind
 * times its weight from the tables, and ForWin adds a bonus for the numbers left on the board and
 * multiplies the sum by how far into the stage the level is. Nothing is stored, so the same level
 * and remainder give the same result.
 */
#include "game/scene/LevelStars.h"

#include "puzzle/levels/ArcadeLevel.h"

namespace
{
constexpr int NumbersPerStar = 5;
constexpr int TargetNumberWeight = 2;

// A kind missing from its table earns nothing, so a new kind of goal needs a weight here.
constexpr std::pair<GrassType, int> GrassWeights[] = {
    {GrassType::Grass, 1}, {GrassType::Bubble, 2}, {GrassType::Pond, 3}, {GrassType::FrogPond, 3}};
constexpr std::pair<FireFlyType, int> FireFlyWeights[] = {
    {FireFlyType::Common, 6}, {FireFlyType::Ice, 10}, {FireFlyType::SuperIce, 8}};
constexpr std::pair<PlanetKind, int> PlanetWeights[] = {{PlanetKind::planet1, 6},
                                                        {PlanetKind::planet2, 8},
                                                        {PlanetKind::planet3, 10},
                                                        {PlanetKind::SlimeWeak, 4},
                                                        {PlanetKind::LetterBox, 1}};
constexpr std::pair<IceType, int> IceWeights[] = {{IceType::Leaf, 1}, {IceType::DirectionIce, 2}};
constexpr std::pair<FlipType, int> FlipWeights[] = {{FlipType::Floor, 3}};

// The first levels that count one and a half times, and twice.
struct Steps
{
    int m_Middle;
    int m_Late;
};
constexpr Steps FirstStageSteps{20, 40};
constexpr Steps UsualSteps{5, 30};

// Some goals are stored as a count and others as a list of items. The two overloads let Weigh
// treat them alike.
int CountOf(int count)
{
    return count;
}

template <class Item>
int CountOf(const std::vector<Item>& items)
{
    return static_cast<int>(items.size());
}

int Weigh(const auto& goals, const auto& weights)
{
    int stars = 0;
    // Goes through the weights and not the goals, so a kind the level lacks is skipped and adds
    // nothing.
    for (const auto& [kind, weight] : weights)
        if (const auto goal = goals.find(kind); goal != goals.end())
            stars += weight * CountOf(goal->second);
    return stars;
}
} // namespace

int LevelStars::GetCollectStarNum(const ArcadeLevel& level)
{
    int stars = Weigh(level.cellPosDic, GrassWeights) + Weigh(level.fireFlyDic, FireFlyWeights) +
                Weigh(level.planetDic, PlanetWeights) + Weigh(level.icePosDic, IceWeights) +
                Weigh(level.m_FlipDic, FlipWeights);
    // The digit itself does not matter: three 7s and three 2s are both worth 6.
    for (const auto& [digit, count] : level.targetNumDic)
        stars += TargetNumberWeight * count;
    return stars;
}

int LevelStars::ForWin(const ArcadeLevel& level, int remainNum, GameMode mode, int stageIndex)
{
    const Steps steps = mode == GameMode::Normal && stageIndex == 0 ? FirstStageSteps : UsualSteps;
    // The later step is tested first, since a level past it is past the middle one as well.
    const float multiplier = level.id >= steps.m_Late ? 2 : level.id >= steps.m_Middle ? 1.5f : 1;
    // Both roundings go down. In the first stage, level 20 with 11 goal stars and 14 numbers left
    // gives 11 + 2 = 13, times 1.5 is 19.5, so 19 stars.
    return static_cast<int>(multiplier * static_cast<float>(GetCollectStarNum(level) + remainNum / NumbersPerStar));
}
