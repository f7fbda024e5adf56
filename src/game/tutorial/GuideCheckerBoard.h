#pragma once

#include "board/BoardBase.h"
#include "puzzle/model/PairRules.h"

class GuideHand;
class LineData;

// The tutorial's board. Its rows neither scroll nor close up, it allows only the pairs that have been taught so far,
// and a hand points at the next one.
class GuideCheckerBoard : public BoardBase
{
public:
    void Init(GameScrollRect& scrollRect, BoardActions actions) override;
    void InitUI(int defaultShowRowNum) { m_DefaultShowRowNum = defaultShowRowNum; }
    void ShowBoard(bool /*isShow*/) override {}
    void LoadLevel(HistoryBase& history) override;
    LineRange GetShowIndex() const override { return {0, m_DefaultShowRowNum - 1}; }

    // With LinkType::None nothing pairs.
    void SetMergeType(LinkType linkType, MergeType mergeType);
    // The first pair that is allowed now.
    std::optional<CellDataPair> FindCellDataPair() const override;
    // Lights that pair and has the hand tap it, unless a hint is on show.
    void GuideHint();

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

    bool CheckIsPair(const CellData& a, const CellData& b) const override;
    void CellPair(CellData& second) override;
    void UndoFindPair(CellPos /*a*/, CellPos /*b*/) override {}
    void UndoHammer(const std::vector<CellPos>& /*cells*/) override {}

private:
    void AddRow(LineData* line, int row);
    // Lets go of the lines that the pair has cleared. Their views stay, showing the taken numbers.
    void DropClearedLines(const CellData& first, const CellData& second);
    // Lights the first pair that is allowed, if there is one.
    bool HintCellPair();
    void ShowGuideCell(const CellData& cell);
    void PlayGuideHandAni();
    void StopGuideHandAni();
    // Ends the hint if the pair just taken has used it or spoilt it.
    void CheckIsGuideList(const CellData& a, const CellData& b);

    Ref<GuideHand> m_Hand;

    // The two cells of the hint on show, or none.
    std::vector<Ref<CellData>> m_GuideList;
    LinkType m_LinkType = LinkType::None;
    MergeType m_MergeType = MergeType::Freedom;
    int m_DefaultShowRowNum = 0;
};
