/*
 * Gives the moon buttons their tap, their waking animation and a countdown that renews itself from
 * season to season.
 */
#include "events/streak_pass_rush/views/pass/TenPassEntrance.h"

#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/UIManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "events/common/EventTime.h"

void TenPassEntrance::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Btn, m_MoonAni, m_CDText);
}

void TenPassEntrance::OnCreate()
{
    m_Btn->AddListener(this, [] { UIManager::Instance().ShowUI(UIPath::TenPassPanel, {true}); });
}

void TenPassEntrance::WakeMoon()
{
    m_MoonAni->ClearTracks();
    m_MoonAni->Play("animation");
    m_MoonAni->QueueLoop("loop");
}

void TenPassEntrance::StartCountdown()
{
    // Both lambdas keep this end by value, so the handler can still compare it after the player
    // data has moved on.
    const DateTime end = PlayerDataModule::Instance().TenPassEndTime();
    const auto startNextSeason = [this, end] {
        PlayerDataModule::Instance().UpdatePassTime();
        // Without a later end the countdown stays finished; running it again towards a time
        // already past would end it at once, over and over.
        if (PlayerDataModule::Instance().TenPassEndTime() > end)
            StartCountdown();
    };
    m_CDText->Run(
        this, [end] { return EventTime::DeviceSecondsUntil(end); }, CountdownLabel::DaysOrClock, startNextSeason);
}
