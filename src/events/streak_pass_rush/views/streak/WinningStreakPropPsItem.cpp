/*
 * Dresses one tile with the picture, colour and amount of a single reward. Init does all the work
 * and can run on a fresh clone: it switches the tile on, maps the reward to a prop, then fills the
 * text before colouring it. The amount comes from WinningStreakToastItem, so tile and toast write
 * it alike.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakPropPsItem.h"

#include "app/definitions/GameColors.h"
#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/views/streak/WinningStreakToastItem.h"

REGISTER_COMPONENT(WinningStreakPropPsItem);

namespace
{
// The darker props' colours would not read on the tile.
constexpr float Lightening = 0.45f;
// Between the clock and the time.
constexpr float TimeSpacing = 6;

// A timed reward counts as the prop that it frees.
PropType PropOf(const RewardInfo& reward)
{
    // Only the timed kinds are mapped here; a new timed kind needs its own case, or it falls to
    // the reward's own conversion.
    switch (reward.m_RewardType)
    {
    case RewardType::HammerLimit: return PropType::Hammer;
    case RewardType::BombLimit: return PropType::Bomb;
    case RewardType::UndoLimit: return PropType::Undo;
    case RewardType::BoostLimit: return PropType::Boost;
    case RewardType::RocketLimit: return PropType::Rocket;
    default: return reward.RewardType2PropType();
    }
}
} // namespace

void WinningStreakPropPsItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropImage, m_LimitTimeIcon, m_TextHLG, m_NumText);
}

void WinningStreakPropPsItem::Init(const RewardInfo& reward)
{
    SetActive(true);
    const PropType prop = PropOf(reward);
    m_PropImage->SetSprite(RewardIcons::Of(prop));
    m_PropImage->SetNativeSize();
    SetText(reward);
    // Moves each channel 45% of the way to white: 0.2 becomes 0.56, while 1 stays 1.
    const Color color = Lerp(GameDefine::GetPropColor(prop), Color{1, 1, 1, 1}, Lightening);
    m_NumText->SetColor(color);
    m_LimitTimeIcon->SetColor(color);
}

void WinningStreakPropPsItem::SetText(const RewardInfo& reward)
{
    m_LimitTimeIcon->SetActive(reward.IsTimed());
    m_NumText->SetText(WinningStreakToastItem::AmountText(reward, "+"));
    // With the clock hidden there is nothing to keep apart from the number, so the gap goes too.
    m_TextHLG->SetSpacing(reward.IsTimed() ? TimeSpacing : 0);
    Layout::RebuildNow(*m_TextHLG);
}
