#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "events/collection_offers/views/ladders/TreasureRewardPosInfo.h"

class ButtonTouchEffect;
class ObjTreasureProp;
class OfferLadder;
class Text;
struct EventInfo;
struct ProductData;
struct TreasureRewardInfo;

// A row of an offer ladder's dialog: one step, with its rewards and the button that claims or buys it.
class LadderItem : public Component
{
public:
    // Told when the row's step has been taken.
    using PurchaseCallBack = Callback<void(const std::vector<TreasureRewardPosInfo>&)>;

    void Init(const OfferLadder& ladder);
    // The step is a row of the ladder's table. `isCanBuy` locks the row: it is true for all rows but the first.
    void SetData(const TreasureRewardInfo& rewardInfo, bool isCanBuy, PurchaseCallBack purchaseCallBack);
    void InitUI();
    void TryUnLockItem(bool buyLock);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    // Where the icons are copied from; it lies outside m_RectProp.
    virtual ObjTreasureProp& IconTemplate() = 0;
    virtual float IconScale(int /*iconCount*/) const { return 1; }

private:
    void InitProductData();
    void InitProp();
    ObjTreasureProp& AddIcon();
    void InitPrice();

    bool IsOpen() const { return m_RewardInfo && !m_IsCanBuy && !m_IsPurchaseLock; }
    void OnBtnPurchaseClick();
    // The store has granted the goods of a purchase already.
    void PurchaseSuccess(const EventInfo& eventInfo);
    void PurchaseSuccess();
    void SetTreasureRewardPosInfo();
    void AddTreasureReward(const std::vector<TreasureRewardPosInfo>& rewardPosInfos);

    Ref<Node> m_RectProp;
    Ref<ButtonTouchEffect> m_BtnPurcharse;
    Ref<Text> m_TxtPrice;
    Ref<Node> m_ImgLock;
    Ref<Node> m_ImgCompleted;
    // Lights the row whose step is next.
    Ref<Node> m_OpenObj;

    const OfferLadder* m_Ladder = nullptr;
    const TreasureRewardInfo* m_RewardInfo = nullptr;
    PurchaseCallBack m_PurchaseCallBack;
    // One for each icon, in their order.
    std::vector<TreasureRewardPosInfo> m_TreasureRewardPosInfoList;
    std::vector<Ref<ObjTreasureProp>> m_Icons;
    bool m_IsFree = false;
    // The row is locked: its step is not the next one.
    bool m_IsCanBuy = true;
    // Its step is taken, and it waits to be moved away.
    bool m_IsPurchaseLock = false;
    // Null for a free step, or one whose product the catalogue lacks.
    const ProductData* m_ProductData = nullptr;
};
