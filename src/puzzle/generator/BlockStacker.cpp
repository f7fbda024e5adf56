/*
 * Builds a level's stack of blocks to fit its goals and a wanted number of lines. The constructor
 * sorts the block table into lists that suit the goals; Stack then draws rows from them under
 * quotas, shuffles the blocks, lays on the extras the goals call for and frames the result with
 * heads. Drawing changes the quotas and the lists, so an object carries state from one draw to the
 * next.
 */
#include "puzzle/generator/BlockStacker.h"

#include "app/core/ExtensionMethodList.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "puzzle/generator/BlockMerge.h"
#include "puzzle/generator/LevelLibrary.h"
#include "puzzle/model/Lists.h"

namespace
{
using enum GoalType;

constexpr int OpeningLevels = 3;
// Lines kept for the two heads.
constexpr int OpeningReserve = 6;
constexpr int Reserve = 4;

// In Hero and the rush, whatever the stage says.
constexpr int FirstHardStoneLevel = 5;
constexpr int FirstWideDirectionIceLevel = 10;
constexpr int LetterBoxBlocks = 4;
// Green and blue slimes change the board around them, so a block holds few.
constexpr int MostSpreadingSlimes = 2;

// The quotas grow at these heights.
constexpr int ShortLevelLines = 12;
constexpr int FourSlimeBlockLines = 20;
constexpr int TwoStoneBlockLines = 24;

int StoneQuota(int line)
{
    // Below 12 lines none, from 12 to 23 one, from 24 on two.
    return line < ShortLevelLines ? 0 : line < TwoStoneBlockLines ? 1 : 2;
}

int SlimeQuota(int line)
{
    // Below 12 lines one, from 12 to 19 three, from 20 on four.
    return line < ShortLevelLines ? 1 : line < FourSlimeBlockLines ? 3 : 4;
}

bool IsAllowed(ObstacleType obstacle, const ArcadeStage& stage, int levelIndex)
{
    // Outside Normal mode ice is allowed from level 0 on, and other obstacles from level 5.
    if (PlayerDataModule::Instance().CurrentGameMode() != GameMode::Normal)
        return obstacle == ObstacleType::Ice || levelIndex >= FirstHardStoneLevel;

    // The stage gives each obstacle its first level; one that it doesn't name is not allowed at
    // all.
    const auto firstLevel = stage.obstacleConfig.find(obstacle);
    return firstLevel != stage.obstacleConfig.end() && firstLevel->second <= levelIndex;
}

bool HoldsStones(const LevelBlock& block)
{
    return Lists::Contains(block.typeList, BlockType::Stone);
}

std::vector<LevelBlock*> PointersTo(std::vector<LevelBlock>& blocks)
{
    // The pointers hold only while `blocks` is neither resized nor reordered.
    std::vector<LevelBlock*> pointers;
    pointers.reserve(blocks.size());
    for (LevelBlock& block : blocks)
        pointers.push_back(&block);
    return pointers;
}

// Works on the end that `first` stands at.
template <class Iterator>
void MoveStonesInwards(Iterator first, Iterator last)
{
    if (first == last || !HoldsStones(*first))
        return;
    // With stones in S only, S A B becomes A S B and then B S A: the end is left without stones.
    // If no other block is free of stones, nothing moves.
    for (Iterator other = first + 1; other != last; ++other)
    {
        if (!HoldsStones(*other))
            std::iter_swap(first, other);
    }
}
} // namespace

BlockStacker::BlockStacker(const ArcadeStage& stage, GoalList goals, int levelIndex)
    : m_Goals(std::move(goals)), m_LevelIndex(levelIndex), m_HasGrass(WantsAny({Grass, Pond, Bubble})),
      m_IsSlimeOpen(WantsAny({SlimeY, SlimeG, SlimeB})),
      m_IsIceOn(Wants(DirectionIce) || IsAllowed(ObstacleType::Ice, stage, levelIndex))
{
    // Comes last because SuitsGoals reads the flags set above. Butterflies bring in stone blocks
    // even where the stage doesn't allow them yet.
    SplitBlockTable(Wants(Butterfly) || IsAllowed(ObstacleType::Stone, stage, levelIndex));
}

int BlockStacker::Stack(std::vector<LevelBlock>& blockList, int line)
{
    // `blockList` should come in empty, as blocks already in it would be framed but not counted in
    // the total.
    const int total = ChooseBlocks(blockList, line);
    ExtensionMethodList::Shuffle(blockList);

    if (Wants(DirectionIce))
        AddDirectionIce(blockList);
    // AddFlowerPots picks a random block when all hold stones, so it can't work on an empty list.
    if (Wants(FlowerPot) && !m_FlowerPotList.empty() && !blockList.empty())
        AddFlowerPots(blockList);
    // Leaves come after the pots because their merge keeps off cells that hold a pot.
    if (Wants(LeafY))
        AddLeaves(blockList);

    // Done while the chosen blocks are still at the ends, before the heads go on. The reverse
    // iterators apply the same steps to the other end.
    MoveStonesInwards(blockList.begin(), blockList.end());
    MoveStonesInwards(blockList.rbegin(), blockList.rend());
    return total + AddFrame(blockList);
}

bool BlockStacker::Wants(GoalType goal) const
{
    return Lists::Contains(m_Goals, goal);
}

bool BlockStacker::WantsAny(std::initializer_list<GoalType> goals) const
{
    return std::ranges::find_first_of(m_Goals, goals) != m_Goals.end();
}

bool BlockStacker::HasMultiIceGrass() const
{
    return WantsAny({Pond, Bubble});
}

bool BlockStacker::IsOpeningLevel() const
{
    return m_LevelIndex < OpeningLevels;
}

const BlockConfig& BlockStacker::NumberRow() const
{
    // Rows with a negative id are picked by their order in the table: the first levels use the
    // second and third, later ones the first and second.
    return m_SpecialList[IsOpeningLevel() ? 1 : 0];
}

const BlockConfig& BlockStacker::HeadRow() const
{
    return m_SpecialList[IsOpeningLevel() ? 2 : 1];
}

void BlockStacker::SplitBlockTable(bool areStonesAllowed)
{
    // The order of the tests matters: a row goes to the first list that takes it, and leaf and pot
    // rows are not checked against the goals. A row that fits nowhere is dropped.
    for (const BlockConfig& row : LevelLibrary::BlockTable())
    {
        if (row.id < 0)
            m_SpecialList.push_back(row);
        else if (row.f > 0)
            m_LeafList.push_back(row);
        else if (row.w > 0)
            m_FlowerPotList.push_back(row);
        else if (SuitsGoals(row) && row.s == 0)
            m_PlainList.push_back(row);
        else if (SuitsGoals(row) && areStonesAllowed)
            m_StoneList.push_back(row);
    }
}

bool BlockStacker::SuitsGoals(const BlockConfig& row) const
{
    // With SlimeG or SlimeB wanted, `e` may be 0 to 2; with SlimeY alone it may be anything; with
    // no slime goal it must be 0.
    const bool suitsSlimes = WantsAny({SlimeG, SlimeB}) ? row.e <= MostSpreadingSlimes : m_IsSlimeOpen || row.e == 0;
    // Grass and ice must match both ways: a row is turned down for having what the goals don't use
    // as well as for lacking what they do.
    return (row.g > 0) == m_HasGrass && (row.i > 0) == m_IsIceOn && suitsSlimes;
}

int BlockStacker::ChooseBlocks(std::vector<LevelBlock>& blocks, int line)
{
    m_StoneQuota = Wants(Butterfly) ? LetterBoxBlocks : StoneQuota(line);
    m_SlimeQuota = SlimeQuota(line);

    const int reserve = IsOpeningLevel() ? OpeningReserve : Reserve;
    int total = 0;
    while (total + reserve <= line)
    {
        const BlockConfig row = DrawRow();
        // From the second block on, the number row that AddFrame will put between two blocks is
        // counted too.
        total += row.l + (blocks.empty() ? 0 : NumberRow().l);
        blocks.push_back(PlayerDataModule::Instance().GetLevelBlock(row.id));
        SpendQuotas(row);
    }
    return total;
}

BlockConfig BlockStacker::DrawRow() const
{
    // With no slimes, grass or ice to serve, the special rows are the source. This can change
    // midway, once the slime quota is used up.
    const Rows& stoneless = m_IsSlimeOpen || m_HasGrass || m_IsIceOn ? m_PlainList : m_SpecialList;
    // Stone rows are drawn first, until their quota is spent.
    const Rows& source = m_StoneQuota > 0 && !m_StoneList.empty() ? m_StoneList : stoneless;

    const Rows acceptable = Lists::Where(source, [this](const BlockConfig& row) { return IsAcceptable(row); });
    if (!acceptable.empty())
        return Random::Pick(acceptable);

    // A gap in the table is logged and filled with a special row, so the level can still be built.
    Log::ContentError(LevelLibrary::BlockTablePath,
                      Format("no block suits the goals {0}", Strings::Join(m_Goals, " ")));
    return Random::Pick(m_SpecialList);
}

// Slimes come first. For the last of their blocks, one with grass alone will do.
bool BlockStacker::IsAcceptable(const BlockConfig& row) const
{
    if (row.e > 0)
        return true;
    // With a quota of 3, the first two slime blocks must come from rows with `e` above 0. When 1
    // is left, a row with `g` above 0 passes as well.
    if (m_IsSlimeOpen && m_SlimeQuota > 1)
        return false;
    return row.g > 0 || (!m_HasGrass && !m_IsSlimeOpen);
}

void BlockStacker::SpendQuotas(const BlockConfig& row)
{
    if (row.s > 0)
        --m_StoneQuota;
    // The quota is lowered only for rows with `e` above 0, as the first test ends the condition
    // for the others.
    if (row.e == 0 || --m_SlimeQuota > 0)
        return;

    // No more such rows can be drawn by this object, since the lists are not filled again.
    for (Rows* rows : {&m_PlainList, &m_StoneList})
        std::erase_if(*rows, [](const BlockConfig& other) { return other.e > 0; });
    m_IsSlimeOpen = false;
}

void BlockStacker::AddDirectionIce(std::vector<LevelBlock>& blocks) const
{
    const bool isShort = WantsAny({FlowerPot, LeafY}) || m_LevelIndex < FirstWideDirectionIceLevel;
    for (LevelBlock& block : blocks)
    {
        // Asked for anew for each block, so the columns can differ from one block to the next.
        const std::vector<int> columns = PlayerDataModule::Instance().GetDirectionIIceConfig(isShort);
        for (BlockCell& cell : block.cellList)
        {
            // Ice outside these columns stays plain.
            if (cell.kind == BlockCellKind::Ice && Lists::Contains(columns, cell.column))
                cell.kind = BlockCellKind::DirectionIce;
        }
    }
}

void BlockStacker::AddFlowerPots(std::vector<LevelBlock>& blocks) const
{
    std::vector<LevelBlock*> candidates = PointersTo(blocks);
    std::erase_if(candidates, [](const LevelBlock* block) { return HoldsStones(*block); });
    if (candidates.empty())
        candidates.push_back(&blocks[Random::Index(blocks.size())]);

    // Beside goals that need room of their own, pots go on half the blocks at most.
    const bool isCrowded = m_IsSlimeOpen || WantsAny({DirectionIce, Butterfly});
    // Five crowded blocks allow two with pots, and a single one still gets its pots.
    const size_t most = isCrowded ? std::max<size_t>(blocks.size() / 2, 1) : blocks.size();
    // Capped by the candidates, so that Draw is not called on an empty list.
    for (size_t count = std::min(most, candidates.size()); count > 0; --count)
        PlayerDataModule::Instance().DealSlimeWeak(*Lists::Draw(candidates), m_FlowerPotList, HasMultiIceGrass());
}

void BlockStacker::AddLeaves(std::vector<LevelBlock>& blocks) const
{
    // The loop relies on Draw taking the block out of `bare`, so no block is dealt leaves twice.
    for (std::vector<LevelBlock*> bare = PointersTo(blocks); !bare.empty();)
    {
        LevelBlock& block = *Lists::Draw(bare);
        // The merge matches cells by line and column, so only leaf rows of the block's own height
        // will do.
        const Rows fitting = Lists::Where(m_LeafList, [&](const BlockConfig& row) { return row.l == block.line; });
        if (fitting.empty())
            return;
        BlockMerge::AddLeaves(block, LevelLibrary::Block(Random::Pick(fitting).id), HasMultiIceGrass());
    }
}

int BlockStacker::AddFrame(std::vector<LevelBlock>& blocks) const
{
    const LevelBlock& head = LevelLibrary::Block(HeadRow().id);
    // The size is unsigned, so an empty list is handled apart to keep 0 - 1 from wrapping round.
    Log::Info(Format("numberBlockIndexList = {0}", blocks.empty() ? 0 : blocks.size() - 1));

    std::vector<LevelBlock> framed = {head};
    for (LevelBlock& block : blocks)
    {
        // A size above 1 means that a block already follows the head. Blocks A and B give head, A,
        // number row, B, head; no blocks give just the two heads.
        if (framed.size() > 1)
            framed.push_back(LevelLibrary::Block(NumberRow().id));
        framed.push_back(std::move(block));
    }
    framed.push_back(head);

    blocks = std::move(framed);
    // Only the heads are added here, as ChooseBlocks has already counted the number rows.
    return 2 * head.line;
}
