/*
 * Draws one carnival level as collected, current or locked, by comparing it with the player's
 * level. SetData keeps a copy of the level and the callback, which DrawLevel, DrawReward and later
 * taps read, so it has to run before the button can be used.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalAwardItem.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/common/AssetManager.h"

REGISTER_COMPONENT(NumberCarnivalAwardItem);

namespace
{
constexpr Vec2 LevelLineSize{10, 200};
constexpr Color UnlockColor = Color::FromRgb(0xFEF73E);
constexpr Color LockColor = Color::FromRgb(0xE39FFF);
constexpr float AmountOffset = -6;

bool NeedsExplaining(const CollectRewardData& reward)
{
    // Both the info mark and the tap ask here, so a reward shows the mark exactly when a tap
    // explains it.
    return reward.Egg || reward.DoubleLimit > 0;
}
} // namespace

void NumberCarnivalAwardItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ImgLevel, m_TxtLevel, m_LevelSprs, m_RectLineTop, m_RectLineBottom);
    BIND(fields, m_CurrentObj, m_LockObj, m_CollectedObj, m_BtnReward, m_ImgReward, m_ImgLimit, m_ImgInfo, m_TxtAmount);
}

void NumberCarnivalAwardItem::OnCreate()
{
    m_BtnReward->AddListener(this, [this] { OnBtnRewardClick(); });
}

void NumberCarnivalAwardItem::SetData(const NumberCarnivalData& data, int curLevel, ShowRewardAction showRewardAction)
{
    m_Data = data;
    m_ShowRewardAction = std::move(showRewardAction);
    // With curLevel 3, level 2 is collected, 3 is current and 4 is locked. The current level
    // already counts as reached for its badge.
    const bool isCollect = data.Level < curLevel;
    DrawLevel(data.Level <= curLevel);

    // The last level has no line below it. For the others the lit line is either at full length,
    // once the level is collected, or at zero over the bare track.
    const bool hasNext = data.Level < NumberCarnivalConfig::MaxLevel;
    m_RectLineTop->SetSize({LevelLineSize.x, isCollect ? LevelLineSize.y : 0});
    m_RectLineTop->SetActive(hasNext);
    m_RectLineBottom->SetActive(hasNext);

    m_CollectedObj->SetActive(isCollect);
    m_CurrentObj->SetActive(data.Level == curLevel);
    m_LockObj->SetActive(data.Level > curLevel);
    m_BtnReward->SetActive(!isCollect);
    DrawReward();
}

void NumberCarnivalAwardItem::DrawLevel(bool isReached)
{
    m_TxtLevel->SetNumber(m_Data.Level);
    m_TxtLevel->SetColor(isReached ? UnlockColor : LockColor);
    // The list must hold at least one sprite, with the locked badge first and the reached one
    // last.
    m_ImgLevel->SetSprite(isReached ? m_LevelSprs.back() : m_LevelSprs.front());
}

void NumberCarnivalAwardItem::DrawReward()
{
    const CollectRewardData& reward = m_Data.RewardData;
    m_ImgReward->SetSprite(AssetManager::Instance().GetNumberCarnivalSprite(m_Data.Level));
    m_ImgLimit->SetActive(reward.HasLimit());
    m_ImgInfo->SetActive(NeedsExplaining(reward));
    if (reward.Egg)
        return;
    m_TxtAmount->SetText(reward.Label("+ "));
    // A boost's label sits at 0, other labels at -6.
    m_TxtAmount->SetAnchoredY(reward.Boost > 0 || reward.BoostLimit > 0 ? 0 : AmountOffset);
}

void NumberCarnivalAwardItem::OnBtnRewardClick()
{
    if (NeedsExplaining(m_Data.RewardData))
        m_ShowRewardAction(m_Data, m_TxtAmount->WorldPosition());
}
