#pragma once

#include "puzzle/levels/LevelTables.h"

#include <initializer_list>

// Chooses the blocks of one level in the current mode, lays its flower pots, leaves and direction ice over them, and
// stacks them with plain numbers between: head, block, numbers, block, ..., block, head.
class BlockStacker
{
public:
    BlockStacker(const ArcadeStage& stage, GoalList goals, int levelIndex);

    // Fills the empty list, and gives the lines that it adds up to. That may be a few more than were asked for.
    int Stack(std::vector<LevelBlock>& blockList, int line);

private:
    using Rows = std::vector<BlockConfig>;

    bool Wants(GoalType goal) const;
    bool WantsAny(std::initializer_list<GoalType> goals) const;
    bool HasMultiIceGrass() const;
    // The first levels of a stage have taller heads and number blocks.
    bool IsOpeningLevel() const;
    const BlockConfig& NumberRow() const;
    const BlockConfig& HeadRow() const;

    void SplitBlockTable(bool areStonesAllowed);
    bool SuitsGoals(const BlockConfig& row) const;

    // Gives their lines, with those of the number blocks between them.
    int ChooseBlocks(std::vector<LevelBlock>& blocks, int line);
    BlockConfig DrawRow() const;
    bool IsAcceptable(const BlockConfig& row) const;
    void SpendQuotas(const BlockConfig& row);

    void AddDirectionIce(std::vector<LevelBlock>& blocks) const;
    void AddFlowerPots(std::vector<LevelBlock>& blocks) const;
    void AddLeaves(std::vector<LevelBlock>& blocks) const;
    // Gives the lines of the two heads.
    int AddFrame(std::vector<LevelBlock>& blocks) const;

    GoalList m_Goals;
    int m_LevelIndex;
    bool m_HasGrass;
    // Blocks with slime slots are still being drawn.
    bool m_IsSlimeOpen;
    bool m_IsIceOn;

    Rows m_SpecialList;
    Rows m_LeafList;
    Rows m_FlowerPotList;
    Rows m_PlainList;
    Rows m_StoneList;

    // Blocks still to draw with stones, and with slime slots.
    int m_StoneQuota = 0;
    int m_SlimeQuota = 0;
};
