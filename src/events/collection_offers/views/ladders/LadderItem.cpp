/*
 * Shows one step and carries it from click to completion. SetData stores the step and rebuilds
 * icons, price and lock, so the same row can be reused for a later step. A free step is taken at
 * once on click, while a paid one only sends a request and waits for the store's success event.
 * Both ways lock the row, advance the ladder and then tell the dialog, in that order, because the
 * dialog reads the new level. Only the free way adds the rewards here.
 */
#include "events/collection_offers/views/ladders/LadderItem.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/collection_offers/views/ladders/ObjTreasureProp.h"
#include "home/rules/ProductData.h"
#include "sdk/store/PurchaseManager.h"

namespace
{
constexpr float SwapSeconds = 0.1f;
} // namespace

void LadderItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_RectProp, m_BtnPurcharse, m_TxtPrice, m_ImgLock, m_ImgCompleted, m_OpenObj);
}

void LadderItem::OnCreate()
{
    m_BtnPurcharse->AddListener(this, [this] { OnBtnPurchaseClick(); });
    const auto onPurchase = [this](const EventInfo& eventInfo) { PurchaseSuccess(eventInfo); };
    EventManager::Instance().RegisterEvent(EventName::IAP_EVENT_ENDLESS_PURCHASE_SUCCESS, this, onPurchase);
}

void LadderItem::Init(const OfferLadder& ladder)
{
    m_Ladder = &ladder;
}

void LadderItem::SetData(const TreasureRewardInfo& rewardInfo, bool isCanBuy, PurchaseCallBack purchaseCallBack)
{
    // Kept as a pointer, so the step must live as long as the row shows it.
    m_RewardInfo = &rewardInfo;
    m_IsCanBuy = isCanBuy;
    m_PurchaseCallBack = std::move(purchaseCallBack);
    InitProductData();
    InitProp();
    InitPrice();
}

void LadderItem::InitUI()
{
    InitProp();
    InitPrice();
}

void LadderItem::TryUnLockItem(bool buyLock)
{
    m_IsCanBuy = buyLock;
    m_ImgLock->SetActive(buyLock);
    m_OpenObj->SetActive(!buyLock);
}

void LadderItem::InitProductData()
{
    // Must follow the change of step: a product left from the previous one would be matched
    // against purchase events.
    m_ProductData = m_RewardInfo->IsFree() ? nullptr : OfferLadder::ProductOf(*m_RewardInfo);
}

void LadderItem::InitProp()
{
    m_TreasureRewardPosInfoList.clear();
    // The exchange empties m_Icons first, so the icons added below start a new list. That keeps it
    // parallel to the reward list: chest first if there is one, then one entry per normal reward.
    for (const Ref<ObjTreasureProp>& icon : std::exchange(m_Icons, {}))
    {
        icon->SetActive(false);
        icon->DestroyNode();
    }
    if (m_RewardInfo->HasChest())
    {
        AddIcon().SetData(m_RewardInfo->TreasureRewardList, m_RewardInfo->TreasureIndex);
        // The position stays blank until the step is taken.
        m_TreasureRewardPosInfoList.push_back({m_RewardInfo->TreasureRewardList, {}});
    }
    for (const RewardInfo& reward : m_RewardInfo->NormalRewardList)
    {
        AddIcon().SetData(reward);
        m_TreasureRewardPosInfoList.push_back({{reward}, {}});
    }
    // Done last because the scale depends on the final number of icons.
    for (const Ref<ObjTreasureProp>& icon : m_Icons)
        icon->SetScale(IconTemplate().Scale() * IconScale(static_cast<int>(m_Icons.size())));
}

ObjTreasureProp& LadderItem::AddIcon()
{
    ObjTreasureProp& icon = Clone(IconTemplate(), m_RectProp);
    icon.SetActive(true);
    m_Icons.emplace_back(&icon);
    return icon;
}

void LadderItem::InitPrice()
{
    // Undoes what PurchaseSuccess left behind on a reused row: the purchase lock, the hidden
    // button at scale 0 and the visible completed mark.
    m_IsPurchaseLock = false;
    m_BtnPurcharse->SetScale(1);
    m_BtnPurcharse->SetActive(true);
    TryUnLockItem(m_IsCanBuy);
    m_ImgCompleted->SetActive(false);
    m_ImgCompleted->SetScale(0);
    m_IsFree = m_RewardInfo->IsFree();
    if (m_IsFree)
        m_TxtPrice->SetTerm(LanguageKey::free);
    else
        m_TxtPrice->SetText(Zorvane::PurchaseManager::GetLocalizedPriceString(m_RewardInfo->ProductID));
}

void LadderItem::OnBtnPurchaseClick()
{
    if (!IsOpen())
        return;
    if (m_IsFree)
    {
        // Set first, so IsOpen refuses a second click on the same step.
        m_IsPurchaseLock = true;
        m_Ladder->Advance();
        PurchaseSuccess();
        AddTreasureReward(m_TreasureRewardPosInfoList);
    }
    else if (!m_ProductData)
    {
        return;
    }
    else
    {
        m_Ladder->RequestPurchase(*m_ProductData);
    }
    EventManager::Instance().TriggerEvent(EventName::PropRewardHintHide);
}

void LadderItem::PurchaseSuccess(const EventInfo& eventInfo)
{
    // Each row listens to the same event, so only the open row with the matching product may
    // react. A repeated event fails at IsOpen, and a free step has no product to match.
    if (!IsOpen() || !m_ProductData || !eventInfo.Value.Is<ProductData>() ||
        eventInfo.Value.As<ProductData>().m_ID != m_ProductData->m_ID)
        return;
    m_IsPurchaseLock = true;
    m_Ladder->Advance();
    PurchaseSuccess();
}

void LadderItem::PurchaseSuccess()
{
    // Positions are read now, when the step is taken, and must be in the list before the dialog
    // gets it to launch the rewards.
    SetTreasureRewardPosInfo();
    m_PurchaseCallBack(m_TreasureRewardPosInfoList);

    // Runs on its own beside the dialog's sequence: 0.1 seconds to shrink the button, then 0.1 to
    // grow the mark from 0.
    Animate()
        .Append(m_BtnPurcharse->ScaleTo(0, SwapSeconds).Ease(Ease::Linear))
        .Call([this] {
            m_BtnPurcharse->SetActive(false);
            m_ImgCompleted->SetActive(true);
        })
        .Append(m_ImgCompleted->ScaleTo(1, SwapSeconds).Ease(Ease::Linear));
}

void LadderItem::SetTreasureRewardPosInfo()
{
    for (size_t n = 0; n < m_Icons.size() && n < m_TreasureRewardPosInfoList.size(); ++n)
        m_TreasureRewardPosInfoList[n].Pos = m_Icons[n]->WorldPosition();
}

void LadderItem::AddTreasureReward(const std::vector<TreasureRewardPosInfo>& rewardPosInfos)
{
    for (const TreasureRewardPosInfo& icon : rewardPosInfos)
        for (const RewardInfo& reward : icon.RewardInfos)
            m_Ladder->AddTreasureReward(reward);
}
