/*
 * Shows one chest as short of its points, ready to claim or claimed. InitUI keeps a pointer to the
 * chest's entry in the record, and the update methods derive the view from it anew, so the same
 * calls serve at the start, when the bar reaches the chest and after a claim. A claim goes to the
 * manager first, and then an animation swaps the closed chest for the finished one. One shared
 * event closes the toasts of the other chests, and carries the index of the chest to spare.
 */
#include "events/collection_offers/views/newbie/NewbieProgressItem.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/EventRewardView.h"
#include "events/collection_offers/views/newbie/NewbieRewardToast.h"

REGISTER_COMPONENT(NewbieProgressItem);

namespace
{
struct BoxLook
{
    float m_Scale;
    float m_RestY;
    float m_HopY;
};

constexpr BoxLook PlainBox{0.18f, 62, 72};
constexpr BoxLook LastBox{0.22f, 68, 82};
constexpr float HopSeconds = 0.3f;

// In the chest's own units, before its scale.
constexpr Vec2 LidLanding{200, 260};
constexpr float LidJumpHeight = 80;
constexpr float LidDegrees = -45;
constexpr float LidSeconds = 0.2f;
constexpr float OpenSeconds = 0.35f;
constexpr float ChangeSeconds = 0.2f;

const BoxLook& LookOf(bool isLast)
{
    return isLast ? LastBox : PlainBox;
}

// A stored programme may have more chests than there are looks.
template <class T>
const T& EntryOrLast(const std::vector<T>& entries, size_t index)
{
    // Needs at least one entry, as back() has no meaning on an empty list. With three looks, index
    // 4 gets the look at 2.
    return index < entries.size() ? entries[index] : entries.back();
}
} // namespace

void NewbieProgressItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ClaimBtn, m_InfoBtn, m_InfoObj, m_LastTipObj, m_CountText, m_FlyRect, m_RewardToast, m_FinishRect);
    BIND(fields, m_BoxUIRect, m_BoxRect, m_BoxTop, m_BoxFlowerObj, m_TextColors, m_BodySprites, m_LidSprites);
}

void NewbieProgressItem::OnCreate()
{
    m_ClaimBtn->AddListener(this, [this] { OnClickBoxBtn(); });
    m_InfoBtn->AddListener(this, [this] { OnClickInfoBtn(); });
    EventManager::Instance().RegisterEvent(EventName::HideNewbieRewardToast, this,
                                           &NewbieProgressItem::HideRewardToast);
}

void NewbieProgressItem::InitUI(const ProgressRewardData& chest, int index, bool isLast)
{
    // The pointer must stay good for as long as the item is used, so the record's list may not be
    // rebuilt under it.
    m_ProgressRewardConfig = &chest;
    m_Index = index;
    m_IsLast = isLast;

    SetActive(true);
    m_CountText->SetNumber(chest.m_TaskPointsTarget);
    m_CountText->SetColor(EntryOrLast(m_TextColors, index));
    m_RewardToast->InitUI(chest.m_RewardList);
    UpdateBoxUI();
    UpdateClaimUI();
    UpdateInfoBtn();
    UpdateLastRewardTips();
}

bool NewbieProgressItem::IsReached() const
{
    return NewbieManager::Instance().GetSaveData().m_TaskPointsTotal >= m_ProgressRewardConfig->m_TaskPointsTarget;
}

bool NewbieProgressItem::CanClaim() const
{
    return IsReached() && !m_ProgressRewardConfig->m_IsClaimed;
}

void NewbieProgressItem::UpdateBoxUI()
{
    m_BoxRect->SetSprite(EntryOrLast(m_BodySprites, m_Index));
    m_BoxTop->SetSprite(EntryOrLast(m_LidSprites, m_Index));
    // The finished image takes the body sprite that was just set, so this has to come after it.
    m_FinishRect->SetSprite(m_BoxRect->GetSprite());
    m_BoxRect->SetScale(LookOf(m_IsLast).m_Scale);
    m_BoxUIRect->SetAnchoredY(LookOf(m_IsLast).m_RestY);
    m_BoxFlowerObj->SetActive(m_IsLast);

    m_BoxUIRect->SetActive(!m_ProgressRewardConfig->m_IsClaimed);
    m_FinishRect->SetActive(m_ProgressRewardConfig->m_IsClaimed);
}

void NewbieProgressItem::UpdateClaimUI()
{
    ShowClaimBtn(CanClaim());
}

void NewbieProgressItem::ShowClaimBtn(bool show)
{
    m_ClaimBtn->SetActive(show);
    if (show)
        PlayBoxTipsClickAni();
}

void NewbieProgressItem::UpdateInfoBtn()
{
    const bool isShown = !m_IsLast && !IsReached();
    m_InfoObj->SetActive(isShown);
    m_InfoBtn->SetActive(isShown);
    if (!isShown)
        ShowRewardToast(false);
}

void NewbieProgressItem::UpdateLastRewardTips()
{
    m_LastTipObj->SetActive(m_IsLast && !m_ProgressRewardConfig->m_IsClaimed);
}

void NewbieProgressItem::OnClickInfoBtn()
{
    // The index spares this chest's own toast. If it were closed here too, IsShow would be false
    // below, and a second tap would reopen the toast instead of closing it.
    EventManager::Instance().TriggerEvent(EventName::HideNewbieRewardToast, m_Index);
    ShowRewardToast(!m_RewardToast->IsShow());
}

void NewbieProgressItem::HideRewardToast(const EventInfo& info)
{
    // Indexes start at 0, so an event without a number matches no chest and closes every toast.
    constexpr int NoChest = -1;
    if (info.Value.As<int>(NoChest) != m_Index)
        ShowRewardToast(false);
}

void NewbieProgressItem::ShowRewardToast(bool show)
{
    m_RewardToast->Change(show);
}

void NewbieProgressItem::OnClickBoxBtn()
{
    EventManager::Instance().TriggerEvent(EventName::HideNewbieRewardToast);
    if (!CanClaim())
        return;

    NewbieManager& newbie = NewbieManager::Instance();
    const std::vector<RewardInfo> rewards = newbie.ClaimedBoxReward(m_ProgressRewardConfig->m_Id);
    // UpdateBoxUI is left out here, because it would show the finished chest at once and cut off
    // the opening.
    UpdateClaimUI();
    UpdateInfoBtn();
    UpdateLastRewardTips();
    PlayOpenBoxAni(rewards, newbie.IsAllProgressClaimed() && newbie.IsAllTaskClaimed());
}

void NewbieProgressItem::PlayBoxTipsClickAni()
{
    // UpdateClaimUI may run again while the chest hops; a second loop would fight the first over
    // the same height.
    if (m_TipsClickSeq.IsActive())
        return;
    m_TipsClickSeq = m_BoxUIRect->MoveYTo(LookOf(m_IsLast).m_HopY, HopSeconds).Loops(Tween::Forever, LoopType::Yoyo);
}

void NewbieProgressItem::PlayOpenBoxAni(const std::vector<RewardInfo>& rewards, bool closesDialog)
{
    // The endless hop can stop at any height, so the chest is put back at rest before its lid
    // flies.
    m_TipsClickSeq.Kill();
    m_BoxUIRect->SetAnchoredY(LookOf(m_IsLast).m_RestY);

    const Sequence opening = Animate()
                                 .Append(m_BoxTop->LocalJumpTo(LidLanding, LidJumpHeight, 1, LidSeconds))
                                 .Join(m_BoxTop->RotateTo(LidDegrees, LidSeconds));
    PlayFlyPropAni(opening, rewards);
    if (closesDialog)
        opening.Call([] { UIManager::Instance().CloseUI(UIPath::NewbieDialog); });
    opening.Wait(OpenSeconds).Then([this] { PlayBoxChangeAni(); });
}

void NewbieProgressItem::PlayFlyPropAni(const Sequence& sequence, const std::vector<RewardInfo>& rewards)
{
    EventRewardView::AppendPops(sequence, *m_FlyRect, rewards);
}

void NewbieProgressItem::PlayBoxChangeAni()
{
    // Both chests are on view during the swap: one shrinks and fades while the other grows, and
    // the old one goes inactive only at the end.
    m_FinishRect->SetActive(true);
    m_FinishRect->SetScale(0);
    Animate()
        .Append(m_BoxUIRect->ScaleTo(0, ChangeSeconds))
        .Join(m_BoxUIRect->FadeTo(0, ChangeSeconds))
        .Join(m_FinishRect->ScaleTo(1, ChangeSeconds))
        .Then([this] { m_BoxUIRect->SetActive(false); });
}
