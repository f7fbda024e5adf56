#pragma once

#include "app/ui/UIBase.h"
#include "events/collection_offers/views/ladders/TreasureRewardPosInfo.h"

class Button;
class ButtonTouchEffect;
class LadderItem;
class OfferLadder;
class Particles;
class Text;

// The screen of a weekly offer ladder: its time and its next steps, of which only the first can be taken. The row of a
// taken step leaves, the others move up, and it comes back as the last.
class LadderDialog : public UIBase
{
protected:
    explicit LadderDialog(const OfferLadder& ladder) : m_Ladder(ladder) {}

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnCloseOver() override;

    // Moves the rows up one place, and calls each of the next two on its way.
    virtual Sequence PlayMoveAni() = 0;
    // Opens the step after the one taken.
    void UnlockRow(LadderItem& row);
    // Makes the first row the last, at that local position, with the step that is new in sight.
    void RecycleFirstRow(Vec2 position);

    // The rows in the order of their steps.
    template <class Row = LadderItem>
    std::vector<Row*> Rows() const
    {
        return m_RectItem->GetComponentsInChildren<Row>();
    }

private:
    void RefreshTime();
    void DrawItemUI();
    void OnBtnPurchaseCallBack(const std::vector<TreasureRewardPosInfo>& rewardPosInfos);
    Sequence FloatRewards(const TreasureRewardPosInfo& icon);

    Ref<Button> m_BgBtn;
    Ref<ButtonTouchEffect> m_BtnClose;
    Ref<Text> m_TxtCountDown;
    Ref<Node> m_RectItem;
    Ref<Node> m_RectReward;
    Ref<Particles> m_UnlockPartical;
    Ref<Node> m_ImgTouchLock;

    const OfferLadder& m_Ladder;
};
