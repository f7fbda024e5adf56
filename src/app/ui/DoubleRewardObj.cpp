/*
 * Shows the badge and lets the countdown hide it when the seconds run out.
 */
#include "app/ui/DoubleRewardObj.h"

#include "app/storage/PlayerDataModule.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(DoubleRewardObj);

void DoubleRewardObj::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Badge, m_TxtCountDown);
}

void DoubleRewardObj::OnShow()
{
    const auto secondsLeft = [] { return PlayerDataModule::Instance().GetDoubleRewardSecond(); };
    // Comes before Run, which ticks at once and hides the badge again if no time is left.
    m_Badge->SetActive(true);
    m_TxtCountDown->Run(this, secondsLeft, CountdownLabel::MinutesSeconds, [this] { m_Badge->SetActive(false); });
}
