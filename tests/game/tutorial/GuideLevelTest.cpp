#include "game/tutorial/GuideLevel.h"

#include "support/GlobalsTest.h"

#include <set>

namespace
{
// Takes the tutorial's pairs in every order that its steps allow.
class GuideLevelTest : public GlobalsTest
{
protected:
    std::vector<CellDataPair> PairsOf(const GuideStep& step) const
    {
        std::vector<CellDataPair> pairs;
        for (CellData* a : m_Rules.m_UseCellDataList)
            for (CellData* b : m_Rules.m_UseCellDataList)
                if (a < b && a->CheckCanMerge(b, step.m_MergeType) && m_Rules.CheckIsNear(a, b, step.m_LinkType))
                    pairs.push_back({a, b});
        return pairs;
    }

    void PlayOn(size_t stepIndex, int taken)
    {
        if (stepIndex == m_Level.m_GuideStepList.size())
        {
            EXPECT_TRUE(m_Rules.CheckGameComplete());
            return;
        }
        const GuideStep& step = m_Level.m_GuideStepList[stepIndex];
        if (taken == step.m_TargetNum)
        {
            // The board is locked only when the score has landed. A pair taken before that is lost to the next step,
            // which does no harm once all that follow allow every pair.
            EXPECT_TRUE(step.m_LinkType >= LinkType::BridgeStepLine || PairsOf(step).empty()) << "step " << stepIndex;
            return PlayOn(stepIndex + 1, 0);
        }
        if (!m_Seen.insert(m_Rules.m_UseCellDataList).second)
            return;

        EXPECT_TRUE(m_Rules.TryFindCellPair(step.m_LinkType, step.m_MergeType)) << "no hint in step " << stepIndex;
        for (const auto& [a, b] : PairsOf(step))
        {
            m_Rules.FindCellPair(*a, *b);
            PlayOn(stepIndex, taken + 1);
            m_Rules.Undo();
        }
    }

    GuideLevel m_Level;
    GuideHistory& m_Rules = m_Level.m_History;
    std::set<CellList> m_Seen;
};
} // namespace

TEST_F(GuideLevelTest, NoOrderOfPairsLeadsToADeadEnd)
{
    PlayOn(0, 0);
    EXPECT_GT(m_Seen.size(), 11u);
}
