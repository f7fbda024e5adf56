#pragma once

#include "app/ui/UIBase.h"
#include "events/collection_offers/views/ladders/TreasureRewardPosInfo.h"

class Button;
class ButtonTouchEffect;
class LadderItem;
class OfferLadder;
class Particles;
class Text;
struct TreasureRewardInfo;

// The screen of a weekly offer ladder: its time and its next steps, of which only the first can be taken. The row of a
// taken step leaves, the others move up, and it comes back as the last.
class LadderDialog : public UIBase
{
public:
    // The offset of reward `index` among `count` that fly from one icon, in world units: in rows of two upwards.
    static Vec2 GetRewardPos(int index, int count);

protected:
    LadderDialog(const OfferLadder& ladder, int rowCount) : m_Ladder(ladder), m_RowCount(rowCount) {}

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnCloseOver() override;

    // The ladder's countdown, and the drawing of its rows.
    virtual void RefreshTime() = 0;
    virtual void DrawItemUI() = 0;
    // Appends the move of the rows one place up, which calls each of the next two on its way.
    virtual void PlayMoveAni(const Sequence& sequence) = 0;

    // Shows the time left in the ladder's week; below a day, again each second.
    void DrawCountDown();
    // Names the rows and shows the steps in sight, the first one open.
    void DrawRows();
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
    void InitData();
    void InitUI();
    void OnBgBtnClick();
    void OnBtnClose();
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
    const int m_RowCount;
    // The steps in sight, from the top row.
    std::vector<const TreasureRewardInfo*> m_TreasureRewardInfos;
};
