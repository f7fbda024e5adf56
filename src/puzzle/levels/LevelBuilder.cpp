/*
 * Turns goals and stacked blocks into a finished level record. The goals are read first into lists
 * of kinds, then each block's cells are placed below the blocks before it, and last come the
 * passes that need the whole board: butterflies, frog ponds, floors, target counts and planets.
 * Three sets of cells steer this: what blocks have named, what lies under grass or ice, and what
 * floors must avoid. The lists and the line count only grow, so a builder serves for one Build.
 */
#include "puzzle/levels/LevelBuilder.h"

#include "app/core/ExtensionMethodList.h"
#include "app/storage/PlayerDataModule.h"
#include "puzzle/model/Digits.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/Lists.h"

namespace
{
// Infinite flips appear in levels 17, 22, 27 and so on of a stage.
constexpr int FirstFlipLevel = 16;
constexpr int FlipLevelPeriod = 5;
constexpr int FlipLevelPhase = 2;

// A stage's first levels ask for fewer butterflies from each letter box.
constexpr int GentleButterflyLevels = 3;
constexpr int GentleButterfliesPerBox = 6;
constexpr int ButterfliesPerBox = 7;
// Gives a letter box a target below zero, so that it is never collected.
constexpr int LetterBoxMaxNum = -1;

// Ponds and floors keep clear of the top and the bottom, and come once in every band of lines.
constexpr int EdgeLines = 2;
constexpr int FrogPondBandLines = 3;
constexpr int FloorBandLines = 4;

// Which of the level's grass kinds a column gets, for one, two, and three or more kinds.
constexpr std::array<std::array<int, GameDefine::ColumnNum>, 3> GrassKindByColumn = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 1, 1, 1, 0, 0},
    {0, 1, 1, 2, 2, 2, 1, 1, 0},
}};

CollectType CategoryOf(GoalType goal)
{
    using enum GoalType;
    switch (goal)
    {
    case Number: return CollectType::TargetNum;
    case Elf:
    case ElfIce:
    case ElfGhost: return CollectType::FireFly;
    case SlimeY:
    case SlimeG:
    case SlimeB:
    case FlowerPot: return CollectType::Planet;
    case LeafY:
    case DirectionIce: return CollectType::Ice;
    case Butterfly: return CollectType::Butterfly;
    case ReverseFloor: return CollectType::Floor;
    case Grass:
    case Bubble:
    case Pond:
    case FrogPond: break;
    }
    // The water and grass goals leave the switch by break and end here, as would a goal that it
    // does not list.
    return CollectType::SpecialCell;
}

CellPos Mirrored(CellPos pos)
{
    return {pos.line, MirrorColumn(pos.column)};
}
} // namespace

// The goals and the ice config are held by reference, so both must outlive the builder. The
// candidates are a copy, since drawing targets uses them up.
LevelBuilder::LevelBuilder(ArcadeLevel& level, const GoalList& goals, const std::optional<IceConfig>& iceConfig)
    : m_Level(level), m_Goals(goals), m_IceConfig(iceConfig),
      m_TargetCandidates(Digits::WithoutFive.begin(), Digits::WithoutFive.end())
{
    // The carnival is already collecting its digit.
    const PlayerDataModule& player = PlayerDataModule::Instance();
    if (player.IsNumberCarnivalTurnOn())
        std::erase(m_TargetCandidates, player.NumberCarnivalNum());
}

void LevelBuilder::Build(int fireFlyCount, const std::vector<LevelBlock>& blocks)
{
    // Goals must precede the blocks: placing grass depends on the grass kinds gathered here.
    for (const GoalType goal : m_Goals)
        AddGoal(goal);
    ShareFireFlies(fireFlyCount);

    for (const LevelBlock& block : blocks)
        StackBlock(block);

    // This may clear all flips, so it has to run before PlaceFloors adds its own. The frog ponds
    // also come before the floors, because they mark their cells as occupied.
    CountButterflies();
    if (HasGoal(GoalType::FrogPond))
        PlaceFrogPonds();
    if (HasGoal(GoalType::ReverseFloor))
        PlaceFloors();
    CountTargetNumbers();
    PlacePlanets();
}

void LevelBuilder::AddGoal(GoalType goal)
{
    // Goals that share a category, such as SlimeY and FlowerPot, show up once, as AddCollectType
    // ignores repeats. The goals that reach default need no list here: they act through HasGoal or
    // through the cells of the blocks.
    m_Level.AddCollectType(CategoryOf(goal));
    switch (goal)
    {
    case GoalType::Grass: return m_GrassKinds.push_back(GrassType::Grass);
    case GoalType::Bubble: return m_GrassKinds.push_back(GrassType::Bubble);
    case GoalType::Pond: return m_GrassKinds.push_back(GrassType::Pond);
    case GoalType::Number: return AddTargetNumber();
    case GoalType::Elf: return m_FireFlyKinds.push_back(FireFlyType::Common);
    case GoalType::ElfIce: return m_FireFlyKinds.push_back(FireFlyType::Ice);
    case GoalType::ElfGhost: return m_FireFlyKinds.push_back(FireFlyType::SuperIce);
    case GoalType::SlimeY: return m_PlanetKinds.push_back(PlanetKind::planet1);
    case GoalType::SlimeG: return m_PlanetKinds.push_back(PlanetKind::planet3);
    case GoalType::SlimeB: return m_PlanetKinds.push_back(PlanetKind::planet2);
    default: return;
    }
}

// Two targets never pair with each other, so there are four at most.
void LevelBuilder::AddTargetNumber()
{
    if (m_TargetCandidates.empty())
        return;

    const int digit = Lists::Draw(m_TargetCandidates);
    std::erase(m_TargetCandidates, Digits::Complement(digit));
    // Zero just enters the digit; CountTargetNumbers sets the amount once the blocks have fixed
    // how many numbers are dealt.
    m_Level.targetNumDic[digit] = 0;
}

void LevelBuilder::ShareFireFlies(int count)
{
    if (count <= 0)
        return;

    int kindsLeft = std::ssize(m_FireFlyKinds);
    for (const FireFlyType kind : m_FireFlyKinds)
    {
        // Dividing what is left by the kinds left hands out the whole count: 10 flies for three
        // kinds give 10 / 3 = 3, 7 / 2 = 3 and 4 / 1 = 4. With fewer flies than kinds, the first
        // ones get zero.
        const int share = count / kindsLeft--;
        m_Level.fireFlyDic[kind] = share;
        count -= share;
    }
}

void LevelBuilder::StackBlock(const LevelBlock& block)
{
    for (const BlockCell& cell : block.cellList)
    {
        const CellPos pos{m_StackedLines + cell.line, cell.column};
        if (IsInside(pos))
            PlaceCell(pos, cell.kind);
    }
    m_StackedLines += block.line;
}

void LevelBuilder::PlaceCell(CellPos pos, BlockCellKind kind)
{
    // Marked before the kind is looked at, so a cell keeps frog ponds away even if nothing is
    // placed on it, as with grass when no grass goal is set.
    m_BlockCells.insert(pos);
    switch (kind)
    {
    case BlockCellKind::Blank: return RemoveNumber(pos);
    case BlockCellKind::Stone: return PlaceStone(pos);
    case BlockCellKind::Grass: return PlaceGrass(pos);
    case BlockCellKind::Ice: return PlaceIce(pos, IceType::Ice, IcePliesOf(pos.column));
    case BlockCellKind::DirectionIce: return PlaceIce(pos, IceType::DirectionIce, 1);
    case BlockCellKind::PlanetSlot:
        // The planet is chosen in PlacePlanets, because its number depends on neighbours that may
        // belong to a block not stacked yet. A slot that gets none stays blank.
        RemoveNumber(pos);
        m_PlanetSlots.push_back(pos);
        return;
    case BlockCellKind::FlowerPot:
        RemoveNumber(pos);
        PlaceBody(PlanetKind::SlimeWeak, pos);
        return;
    case BlockCellKind::LeafIce:
        // Leaves and infinite flips keep the number in their cell; marking the cell as occupied
        // just keeps floors off it.
        m_Level.AddIceItem(IceType::LeafY, pos, 1);
        m_Occupied.insert(pos);
        return;
    case BlockCellKind::InfiniteFlip:
        if (!AllowsInfiniteFlips())
            return;
        m_Level.AddFlipItem(pos, FlipType::Infinite);
        m_Occupied.insert(pos);
        return;
    }
}

void LevelBuilder::RemoveNumber(CellPos pos)
{
    m_Occupied.insert(pos);
    // Two entries may name one cell; counted twice, it would leave the deal a number short.
    if (std::exchange(m_Level.preLayout[pos.line][pos.column], 0) != ArcadeLevel::DealtCell)
        return;
    ++m_Level.useNum;
    m_Level.usePosList.push_back(pos.line * GameDefine::ColumnNum + pos.column);
}

void LevelBuilder::PlaceStone(CellPos pos)
{
    RemoveNumber(pos);
    // With a butterfly goal, letter boxes stand in for the stones, and CountButterflies later
    // derives its target from how many there are.
    if (HasGoal(GoalType::Butterfly))
        PlaceBody(PlanetKind::LetterBox, pos, LetterBoxMaxNum);
    else
        m_Level.stoneList.push_back(pos);
}

void LevelBuilder::PlaceGrass(CellPos pos)
{
    if (m_GrassKinds.empty())
        return;

    const GrassType kind = GrassKindOf(pos.column);
    m_Level.AddGrassItem(kind, pos);
    // Only plain grass can lie under the block's ice: the water kinds bring a cover of their own.
    const bool wasCovered = !m_Covered.insert(pos).second;
    // Ice that the block named earlier is taken off again under water. Ice named later is turned
    // away by PlaceIce, since the cell is now covered.
    if (wasCovered && kind != GrassType::Grass)
        m_Level.RemoveCommonIceItem(pos);
}

void LevelBuilder::PlaceIce(CellPos pos, IceType kind, int plies)
{
    // The first cover of a cell wins, so the order of a block's entries matters: ice before plain
    // grass stays on it, ice after it is not placed.
    if (m_Covered.insert(pos).second)
        m_Level.AddIceItem(kind, pos, plies);
}

void LevelBuilder::PlaceBody(PlanetKind kind, CellPos pos, int maxNum)
{
    m_Level.planetDic[kind].emplace_back(kind, pos, 1, maxNum);
}

GrassType LevelBuilder::GrassKindOf(int column) const
{
    // Needs at least one kind, which PlaceGrass ensures; with none, kindCount - 1 would wrap
    // around. With two kinds, column 3 gets the second and column 0 the first. Entries past the
    // third are not used.
    const size_t kindCount = std::min(m_GrassKinds.size(), GrassKindByColumn.size());
    return m_GrassKinds[GrassKindByColumn[kindCount - 1][column]];
}

int LevelBuilder::IcePliesOf(int column) const
{
    // Without a config, or in a column past the end of its layers, ice has one ply.
    return m_IceConfig && column < std::ssize(m_IceConfig->layers) ? m_IceConfig->layers[column] : 1;
}

bool LevelBuilder::AllowsInfiniteFlips() const
{
    // Index 17 passes, as 17 % 5 = 2; index 12 has the same remainder but is below 16.
    return m_Level.id >= FirstFlipLevel && m_Level.id % FlipLevelPeriod == FlipLevelPhase &&
           !HasGoal(GoalType::ReverseFloor);
}

void LevelBuilder::CountButterflies()
{
    const int boxes = std::ssize(Lists::Lookup(m_Level.planetDic, PlanetKind::LetterBox));
    if (boxes == 0)
        return;

    // Five boxes ask for 5 * 6 = 30 butterflies at level indexes 0 to 2, and for 35 from index 3
    // on.
    const int perBox = m_Level.id < GentleButterflyLevels ? GentleButterfliesPerBox : ButterfliesPerBox;
    m_Level.butterflyDic[ButterflyType::Butterfly] = boxes * perBox;
    // An infinite flip beside a letter box would free butterflies for nothing.
    m_Level.flipList.clear();
    m_Level.m_FlipDic.clear();
}

void LevelBuilder::PlaceFrogPonds()
{
    // Ponds avoid every cell that a block names, a stricter rule than for floors, which may lie on
    // cells with grass or ice. The numbers under the ponds are still dealt.
    for (const CellPos pos : DrawMirroredPlaces(FrogPondBandLines, m_BlockCells))
    {
        m_Level.AddGrassItem(GrassType::FrogPond, pos);
        m_Occupied.insert(pos);
    }
}

void LevelBuilder::PlaceFloors()
{
    for (const CellPos pos : DrawMirroredPlaces(FloorBandLines, m_Occupied))
        m_Level.AddFlipItem(pos, FlipType::Floor);
}

// In every band of lines, one free cell and its mirror image; in the centre column those are the same.
std::vector<CellPos> LevelBuilder::DrawMirroredPlaces(int linesPerBand, const Places& unavailable) const
{
    std::map<int, std::vector<CellPos>> bands;
    for (CellPos pos{EdgeLines, 0}; pos.line < m_Level.line - EdgeLines; ++pos.line)
    {
        for (pos.column = 0; pos.column <= LastColumn; ++pos.column)
        {
            // Both halves of a pair must be free, since both will be used. Each half is a
            // candidate of its own, so a pair is twice as likely to be drawn as a free centre
            // cell.
            if (!unavailable.contains(pos) && !unavailable.contains(Mirrored(pos)))
                bands[(pos.line - EdgeLines) / linesPerBand].push_back(pos);
        }
    }

    std::vector<CellPos> places;
    for (const auto& [band, candidates] : bands)
    {
        // A band without a free cell has no entry in the map, so there is a candidate to pick from
        // here.
        const CellPos pos = Random::Pick(candidates);
        places.push_back(pos);
        if (Mirrored(pos) != pos)
            places.push_back(Mirrored(pos));
    }
    return places;
}

// A target asks for every cell of its digit that the deal will hold.
void LevelBuilder::CountTargetNumbers()
{
    // Must wait until all blocks are stacked, because each number removed lowers the deal. The
    // division rounds down, and all targets get the same amount.
    for (const int digit : Lists::Keys(m_Level.targetNumDic))
        m_Level.targetNumDic[digit] = m_Level.DealtCount() / Digits::PairTableDigits;
}

void LevelBuilder::PlacePlanets()
{
    if (m_PlanetKinds.empty())
        return;

    // A planet's number is the count of dealt cells around it, so a slot with none beside it is
    // left out.
    std::vector<CellPos> slots =
        Lists::Where(m_PlanetSlots, [this](CellPos pos) { return CountNumbersAround(pos) > 0; });
    std::vector<PlanetKind> kinds = m_PlanetKinds;
    ExtensionMethodList::Shuffle(kinds);

    // Taken before the loop, while slots still holds them all. With 7 slots and three kinds the
    // share is 2, and a kind drops out on reaching 3, so no kind takes more than one above the
    // share. Together they have room for 9, which is enough for every slot.
    const size_t fairShare = slots.size() / kinds.size();
    while (!slots.empty() && !kinds.empty())
    {
        const PlanetKind kind = Random::Pick(kinds);
        const CellPos pos = Lists::Draw(slots);
        PlaceBody(kind, pos, CountNumbersAround(pos));
        if (m_Level.planetDic[kind].size() > fairShare)
            std::erase(kinds, kind);
    }
}

int LevelBuilder::CountNumbersAround(CellPos pos) const
{
    // Checks the eight cells around pos. The bounds test has to come before preLayout is indexed,
    // and lines below the last stacked block do not count. Blanks, stones and planet slots hold 0
    // by now and are passed over, while a number under ice counts.
    return std::ranges::count_if(Direction::m_Direction8IntArray, [&](CellPos offset) {
        const CellPos near = pos + offset;
        return IsInside(near) && near.line < m_StackedLines &&
               m_Level.preLayout[near.line][near.column] == ArcadeLevel::DealtCell;
    });
}

bool LevelBuilder::HasGoal(GoalType goal) const
{
    return Lists::Contains(m_Goals, goal);
}

bool LevelBuilder::IsInside(CellPos pos) const
{
    return pos.line >= 0 && pos.line < m_Level.line && IsColumn(pos.column);
}
