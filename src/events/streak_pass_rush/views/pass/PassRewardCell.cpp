/*
 * Carries what the track's cells have in common: drawing a state, previewing a reward and claiming
 * it. The state is read from the player data on every call and not kept, so a redraw after a claim
 * shows the new one. SetReward has to come first, because State, Preview and Claim use the index,
 * side and callbacks that it stores.
 */
#include "events/streak_pass_rush/views/pass/PassRewardCell.h"

#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropRewardAni.h"
#include "app/ui/RemindMark.h"
#include "engine/scene/Fields.h"

namespace
{
constexpr float SecondsBeforePop = 0.1f;
constexpr float SecondsAfterPop = 0.2f;
constexpr float SlotDistance = 50;

// Slots pair up from the bottom, and an odd one out takes the middle.
Vec2 SlotPosition(int slot, int count)
{
    // With 5 rewards, slots 0 and 1 lie at height 0, slots 2 and 3 at 50, and slot 4 at the origin
    // between the first two.
    if (count % 2 == 1 && slot == count - 1)
        return {};
    const int tier = slot / 2;
    return {slot % 2 == 1 ? -SlotDistance : SlotDistance, tier * SlotDistance};
}
} // namespace

void PassRewardCell::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Btn, m_CollectObj, m_LockedObj, m_UnlockedMark, m_PreviewRect, m_RectNumberRewardParent);
}

void PassRewardCell::OnCreate()
{
    m_Btn->AddListener(this, [this] { OnTap(); });
}

void PassRewardCell::SetReward(const TenPassInfo& row, bool isPurchase, PassCellActions actions)
{
    m_Index = row.m_Index;
    m_PassRewardType = row.TypeOf(isPurchase);
    m_IsPurchase = isPurchase;
    m_Actions = std::move(actions);
}

PassRewardState PassRewardCell::State() const
{
    return PlayerDataModule::Instance().GetTenPassState(m_Index, m_IsPurchase);
}

void PassRewardCell::ShowState(PassRewardState state)
{
    m_LockedObj->SetActive(state == PassRewardState::Locked);
    m_CollectObj->SetActive(state == PassRewardState::Awarded);
    if (state == PassRewardState::Unlocked)
        m_UnlockedMark->Show();
    else
        m_UnlockedMark->Hide();
}

void PassRewardCell::Preview()
{
    if (const auto message = PassRewardMessage::GetRewardType(m_PassRewardType, m_Index))
        m_Actions.m_PreviewAction(*message, m_IsPurchase, m_PreviewRect->WorldPosition());
}

bool PassRewardCell::Claim(Action onShown)
{
    const auto rewards = PlayerDataModule::Instance().ClaimTenPassReward(m_Index, m_IsPurchase);
    if (!rewards || rewards->empty())
        return false;
    // The panel is told before the animation starts, so it knows of the claim even if it closes
    // while rewards are still popping.
    m_Actions.m_GetRewardAction();
    // The routine takes its list by value, since the local one is gone when Claim returns and the
    // routine is still waiting.
    StartRoutine(PlayRewardAni(*rewards, std::move(onShown)));
    return true;
}

// A claim lists each kind once.
Routine PassRewardCell::PlayRewardAni(std::vector<RewardInfo> rewards, Action onShown)
{
    const int count = static_cast<int>(rewards.size());
    // Slots are handed out from the last to the first: of 3 rewards, the first pops in the middle
    // and the others to its sides.
    int slot = count;
    for (const RewardInfo& reward : rewards)
    {
        co_await Wait(SecondsBeforePop);
        PropRewardAni::Pop(m_RectNumberRewardParent, SlotPosition(--slot, count), reward.m_RewardType, reward.m_Count);
        co_await Wait(SecondsAfterPop);
    }
    if (onShown)
        onShown();
}
