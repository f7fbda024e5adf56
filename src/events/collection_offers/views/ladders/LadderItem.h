#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "events/collection_offers/views/ladders/TreasureRewardPosInfo.h"

class ButtonTouchEffect;
class ObjTreasureProp;
class OfferLadder;
class Text;
struct EventInfo;
struct TreasureRewardInfo;

// A row of an offer ladder's dialog: one step, with its rewards and the button that claims or buys it.
class LadderItem : public Component
{
public:
    // Told when the row's step has been taken.
    using PurchaseCallBack = Callback<void(const std::vector<TreasureRewardPosInfo>&)>;

    void Init(const OfferLadder& ladder, PurchaseCallBack purchaseCallBack);
    // The step is a row of the ladder's table.
    void SetData(const TreasureRewardInfo& step, bool isLocked);
    void TryUnLockItem(bool isLocked);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    virtual float IconScale(int /*iconCount*/) const { return 1; }

private:
    void InitProp();
    ObjTreasureProp& AddIcon();
    void InitPrice();

    bool IsOpen() const { return m_RewardInfo && !m_IsLocked && !m_IsPurchaseLock; }
    void OnBtnPurchaseClick();
    void OnPurchaseReported(const EventInfo& info);
    void PurchaseSuccess();

    Ref<Node> m_RectProp;
    // The template of the icons, which lies outside m_RectProp.
    Ref<ObjTreasureProp> m_ObjTreasureProp;
    Ref<ButtonTouchEffect> m_BtnPurcharse;
    Ref<Text> m_TxtPrice;
    Ref<Node> m_ImgLock;
    Ref<Node> m_ImgCompleted;
    // Lights the row whose step is next.
    Ref<Node> m_OpenObj;

    const OfferLadder* m_Ladder = nullptr;
    const TreasureRewardInfo* m_RewardInfo = nullptr;
    PurchaseCallBack m_PurchaseCallBack;
    std::vector<Ref<ObjTreasureProp>> m_Icons;
    bool m_IsLocked = true;
    // Its step is taken, and it waits to be moved away.
    bool m_IsPurchaseLock = false;
};
