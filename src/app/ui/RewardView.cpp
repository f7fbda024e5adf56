/*
 * Turns a reward into an icon and a label. The overloads of Show end in the one that takes a
 * RewardMessage, which alone touches the two parts.
 */
#include "app/ui/RewardView.h"

#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(RewardView);

namespace
{
constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
} // namespace

void RewardView::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("Icon, Label", m_Icon, m_Label);
}

std::string RewardView::AmountText(const RewardInfo& reward, TimeUnit unit)
{
    // Seconds are cut to whole minutes first: 5400 become 90, which DurationText writes as "1h".
    if (reward.IsTimed())
        return DurationText(unit == TimeUnit::Minutes ? reward.m_Count : reward.m_Count / SecondsPerMinute);
    return Format(reward.m_RewardType == RewardType::Coin ? "{0}" : "x{0}", reward.m_Count);
}

std::string RewardView::DurationText(int minutes)
{
    return minutes < MinutesPerHour ? Format("{0}m", minutes) : Format("{0}h", minutes / MinutesPerHour);
}

void RewardView::Show(const RewardInfo& reward, TimeUnit unit)
{
    Show(RewardMessage{reward.m_RewardType, AmountText(reward, unit)});
}

void RewardView::Show(PropType kind, int count)
{
    // As in RewardIcons, the cast relies on both enumerations numbering their props alike.
    Show(RewardInfo{static_cast<RewardType>(kind), count});
}

void RewardView::Show(const RewardMessage& reward)
{
    m_Icon->SetSprite(RewardIcons::Of(reward.m_RewardType));
    m_Label->SetText(reward.m_Message);
}
