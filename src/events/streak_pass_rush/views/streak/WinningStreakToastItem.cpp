/*
 * Fills one line with a reward's icon, an optional clock and its amount. The amount's wording is a
 * static function, so other views can use it without a line of their own.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakToastItem.h"

#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(WinningStreakToastItem);

namespace
{
constexpr int MinutesPerHour = 60;
} // namespace

void WinningStreakToastItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Icon, m_LimitTimeIcon, m_TextGroup, m_Text);
}

std::string WinningStreakToastItem::AmountText(const RewardInfo& reward, std::string_view prefix)
{
    // For a timed reward the count holds minutes and the prefix is left out: 45 gives "45m", 60
    // gives "1h" and 0 gives "0h".
    if (!reward.IsTimed())
        return Format("{0}{1}", prefix, reward.m_Count);
    const int minutes = reward.m_Count;
    return minutes % MinutesPerHour != 0 ? Format("{0}m", minutes) : Format("{0}h", minutes / MinutesPerHour);
}

void WinningStreakToastItem::HideAllIcon()
{
    m_Icon->SetActive(false);
}

// A time reward shows the picture of its prop.
void WinningStreakToastItem::ShowIcon(RewardType type)
{
    m_Icon->SetSprite(RewardIcons::Plain(type));
    m_Icon->SetActive(true);
}

void WinningStreakToastItem::Init(const RewardInfo& reward)
{
    SetActive(true);
    HideAllIcon();
    ShowIcon(reward.m_RewardType);
    m_LimitTimeIcon->SetActive(reward.IsTimed());
    m_Text->SetText(AmountText(reward, m_AddStr));
    // Comes last, since the new text and the clock change the widths to be laid out.
    Layout::RebuildNow(*m_TextGroup);
}
