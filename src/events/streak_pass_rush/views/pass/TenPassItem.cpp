/*
 * Draws one reward as a chest or as an icon of its props, depending on the level's index, and
 * claims it on a tap. Init stores the reward and sets the count, which stays; UpdateUI redraws the
 * parts that follow the state and can be called again after any change.
 */
#include "events/streak_pass_rush/views/pass/TenPassItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TenPassItem);

namespace
{
constexpr float MixedIconScale = 0.8f;

int ChestStyle(int index)
{
    // The last row before the extra chest has to be tested first, as the comparison below would
    // give it a plainer style.
    if (index == TenPassInfo::ExtraIndex - 1)
        return 2;
    return index >= TenPassInfo::FirstRowOfAllChests ? 1 : 0;
}

std::string CountText(int index, PassRewardType type)
{
    if (TenPassInfo::IsChest(index))
        return "x1";
    const std::vector<RewardInfo> rewards = TenPassInfo::GetRewardInfo(type);
    // A mix of kinds has no single count to show, so its text stays empty.
    return rewards.size() == 1 ? Format("x{0}", rewards.front().m_Count) : "";
}
} // namespace

void TenPassItem::Bind(Fields& fields)
{
    PassRewardCell::Bind(fields);
    BIND(fields, m_UnlockedParticleObj, m_NumText, m_BoxImage, m_PropImage);
    BIND(fields, m_BoxSprites, m_BoxOpenSprites, m_PropSprites);
}

void TenPassItem::Init(const TenPassInfo& row, bool isPurchase, PassCellActions actions)
{
    // The count text below reads the index and type that this call stores.
    SetReward(row, isPurchase, std::move(actions));
    m_NumText->SetText(CountText(m_Index, m_PassRewardType));
    UpdateUI();
}

void TenPassItem::UpdateUI()
{
    const PassRewardState state = State();
    const bool isChest = TenPassInfo::IsChest(m_Index);
    m_BoxImage->SetActive(isChest);
    m_PropImage->SetActive(!isChest);
    if (isChest)
        ShowChest(state == PassRewardState::Awarded);
    else
        ShowProps();
    ShowState(state);
    m_UnlockedParticleObj->SetActive(state == PassRewardState::Unlocked);
}

void TenPassItem::ShowChest(bool isOpen)
{
    m_BoxImage->SetSprite((isOpen ? m_BoxOpenSprites : m_BoxSprites).at(ChestStyle(m_Index)));
    m_BoxImage->SetNativeSize();
}

void TenPassItem::ShowProps()
{
    const std::vector<RewardInfo> rewards = TenPassInfo::GetRewardInfo(m_PassRewardType);
    int mix = 0;
    for (const RewardInfo& reward : rewards)
        mix |= 1 << static_cast<int>(reward.m_RewardType);
    // Coin and bomb give 1 + 4 = 5 and so the sprite at index 4. The reward needs at least one
    // kind, since a mix of 0 has no sprite.
    m_PropImage->SetSprite(m_PropSprites.at(mix - 1));
    m_PropImage->SetNativeSize();
    m_PropImage->SetScale(rewards.size() == 1 ? 1 : MixedIconScale);
}

void TenPassItem::OnTap()
{
    // An Awarded cell gets as far as Claim too; when that grants nothing, the cell is left as it
    // is. After a grant the cell is redrawn at once, while the rewards are still popping.
    if (State() == PassRewardState::Locked)
        Preview();
    else if (Claim())
        UpdateUI();
}
