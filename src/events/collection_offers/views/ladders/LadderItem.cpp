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
    BIND(fields, m_RectProp, m_ObjTreasureProp, m_BtnPurcharse, m_TxtPrice, m_ImgLock, m_ImgCompleted, m_OpenObj);
}

void LadderItem::OnCreate()
{
    m_BtnPurcharse->AddListener(this, [this] { OnBtnPurchaseClick(); });
    EventManager::Instance().RegisterEvent(EventName::IAP_EVENT_ENDLESS_PURCHASE_SUCCESS, this,
                                           &LadderItem::OnPurchaseReported);
}

void LadderItem::Init(const OfferLadder& ladder, PurchaseCallBack purchaseCallBack)
{
    m_Ladder = &ladder;
    m_PurchaseCallBack = std::move(purchaseCallBack);
}

void LadderItem::SetData(const TreasureRewardInfo& step, bool isLocked)
{
    m_RewardInfo = &step;
    m_IsPurchaseLock = false;
    InitProp();
    InitPrice();
    TryUnLockItem(isLocked);
}

void LadderItem::TryUnLockItem(bool isLocked)
{
    m_IsLocked = isLocked;
    m_ImgLock->SetActive(isLocked);
    m_OpenObj->SetActive(!isLocked);
}

void LadderItem::InitProp()
{
    for (const Ref<ObjTreasureProp>& icon : std::exchange(m_Icons, {}))
    {
        icon->SetActive(false);
        icon->DestroyNode();
    }
    if (m_RewardInfo->HasChest())
        AddIcon().SetData(m_RewardInfo->TreasureRewardList, m_RewardInfo->TreasureIndex);
    for (const RewardInfo& reward : m_RewardInfo->NormalRewardList)
        AddIcon().SetData(reward);
    for (const Ref<ObjTreasureProp>& icon : m_Icons)
        icon->SetScale(m_ObjTreasureProp->Scale() * IconScale(static_cast<int>(m_Icons.size())));
}

ObjTreasureProp& LadderItem::AddIcon()
{
    ObjTreasureProp& icon = Clone(*m_ObjTreasureProp, m_RectProp);
    icon.SetActive(true);
    m_Icons.emplace_back(&icon);
    return icon;
}

void LadderItem::InitPrice()
{
    m_BtnPurcharse->SetScale(1);
    m_BtnPurcharse->SetActive(true);
    m_ImgCompleted->SetActive(false);
    m_ImgCompleted->SetScale(0);
    if (m_RewardInfo->IsFree())
        m_TxtPrice->SetTerm(LanguageKey::free);
    else
        m_TxtPrice->SetText(Zorvane::PurchaseManager::GetLocalizedPriceString(m_RewardInfo->ProductID));
}

void LadderItem::OnBtnPurchaseClick()
{
    if (!IsOpen())
        return;
    if (m_Ladder->ClaimFreeStep(*m_RewardInfo))
        PurchaseSuccess();
    else if (!m_Ladder->RequestPaidStep(*m_RewardInfo))
        return;
    EventManager::Instance().TriggerEvent(EventName::PropRewardHintHide);
}

// The store has granted the goods already.
void LadderItem::OnPurchaseReported(const EventInfo& info)
{
    if (!IsOpen() || m_RewardInfo->IsFree() || info.Value.As<ProductData>().m_ID != m_RewardInfo->ProductID)
        return;
    m_Ladder->Advance();
    PurchaseSuccess();
}

void LadderItem::PurchaseSuccess()
{
    m_IsPurchaseLock = true;
    std::vector<TreasureRewardPosInfo> rewardPosInfos;
    for (const Ref<ObjTreasureProp>& icon : m_Icons)
        rewardPosInfos.push_back({icon->Rewards(), icon->WorldPosition()});
    m_PurchaseCallBack(rewardPosInfos);

    Animate()
        .Append(m_BtnPurcharse->ScaleTo(0, SwapSeconds).Ease(Ease::Linear))
        .Call([this] {
            m_BtnPurcharse->SetActive(false);
            m_ImgCompleted->SetActive(true);
        })
        .Append(m_ImgCompleted->ScaleTo(1, SwapSeconds).Ease(Ease::Linear));
}
