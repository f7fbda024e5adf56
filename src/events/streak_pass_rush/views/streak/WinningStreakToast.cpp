/*
 * Pops a bubble of reward lines in and out, and keeps one open at a time through a shared event.
 * Show announces its own id, and each other open toast that hears it hides itself. Scale and
 * opacity move together from wherever they are.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakToast.h"

#include "app/core/EventManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/WinningStreakToastItem.h"

REGISTER_COMPONENT(WinningStreakToast);

namespace
{
constexpr float PopSeconds = 0.2f;
} // namespace

void WinningStreakToast::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_WinningStreakToastItemObj);
}

void WinningStreakToast::OnCreate()
{
    SetAlpha(0);
    SetScale(0);
    EventManager::Instance().RegisterEvent(EventName::CloseWinningStreakToast, this, &WinningStreakToast::OnCloseEvent);
}

void WinningStreakToast::OnCloseEvent(const EventInfo& info)
{
    // The toast that sent the event finds its own id and stays open; NoStep matches no shown step,
    // so it closes whichever is open.
    if (m_Show && info.Value.As<int>(NoStep) != m_Id)
        Hide();
}

void WinningStreakToast::Show(const WinningStreakRewardData& data)
{
    // Lines are cloned on the first Show only, so a toast must keep to one step.
    if (std::exchange(m_Id, data.m_Id) == NoStep)
    {
        for (const RewardInfo& reward : WinningStreakManager::GetRewards(data))
            Clone(*m_WinningStreakToastItemObj, m_Content).Init(reward);
    }
    SetShown(true);
    EventManager::Instance().TriggerEvent(EventName::CloseWinningStreakToast, m_Id);
}

void WinningStreakToast::Hide()
{
    SetShown(false);
}

void WinningStreakToast::SetShown(bool isShown)
{
    m_Show = isShown;
    // Stops a pop still under way, so that two do not pull towards different targets.
    m_Seq.Kill();
    const float target = isShown ? 1 : 0;
    m_Seq = Animate().Append(ScaleTo(target, PopSeconds)).Join(FadeTo(target, PopSeconds));
}
