/*
 * Keeps the level's clock and decides when a hint is due. One timer leads to showing a pair and
 * another to animating a prop's button, and SetGuideHintTimer is the gate through which both are
 * started and stopped. A hint that comes due stops its own timer first; StopGuideHint can start
 * the pair's again, and the end of the button's animation does so for the prop's. InitTimers has
 * to run before the rest, since it creates the timers.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/core/EventManager.h"
#include "app/core/ForwardTimer.h"
#include "app/core/GameManager.h"
#include "app/core/Timer.h"
#include "app/core/Utils.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/PropButton.h"
#include "board/ArcadeCollectBoard.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// From here on pairs are not counted.
constexpr int ManyPairs = 6;
// Holds until the first ShowHintTipText, which puts one of the delays below in its place.
constexpr int FirstHintSeconds = 30;
constexpr int QuickHintSeconds = 20;
constexpr int PractisedHintSeconds = 40;
constexpr int ExpertHintSeconds = 60;
constexpr int PractisedLevelIndex = 5;
constexpr float PropHintSeconds = 70;

// The number lands in the counter a frame after it was taken.
constexpr float LabelFrameSeconds = 0.016f;
constexpr float LabelFadeSeconds = 0.3f;
constexpr float LabelAwaySeconds = 1.2f;

// With plenty of pairs about, the further the player has come the longer they are left to look.
int PairHintSeconds(int pairs)
{
    // Five pairs give 20 seconds at any progress, because few pairs are hard to find. With six or
    // more, a player still in the first stage gets 20 seconds below level index 5 and 40 from
    // there on, and one who has unlocked a later stage gets 60.
    const PlayerDataModule& player = PlayerDataModule::Instance();
    if (pairs < ManyPairs)
        return QuickHintSeconds;
    if (player.UnlockedStageIndex() > 0)
        return ExpertHintSeconds;
    return player.UnlockedLevelIndex() >= PractisedLevelIndex ? PractisedHintSeconds : QuickHintSeconds;
}

// One that the player owns, if there is any.
PropType DrawPropToOffer()
{
    std::vector<PropType> all{PropType::Hammer, PropType::Bomb, PropType::Rocket};
    // The full list is kept beside the filtered copy, so a player who owns none of the three is
    // still offered one.
    std::vector<PropType> owned = all;
    std::erase_if(owned, [](PropType prop) { return PlayerDataModule::Instance().GetPropNum(prop) <= 0; });
    return Utils::RandomItem(owned.empty() ? all : owned);
}
} // namespace

void ArcadeGameController::InitTimers()
{
    m_Timer = AddComponent<ForwardTimer>();
    m_Timer->SetTimer([this](float seconds) { TimerUpdateEvent(seconds); },
                      [this](int seconds) { TimerShowEvent(seconds); });
    m_PairTimer = AddComponent<Timer>();
    // Mirrors the pair timer's limit, so that ShowHintTipText can tell whether the delay has
    // changed.
    m_HintMaxTime = FirstHintSeconds;
    m_PairTimer->SetTimer(static_cast<float>(m_HintMaxTime), [this] { ShowGuideHintAni(); });
    m_CollectTimer = AddComponent<Timer>();
    m_CollectTimer->SetTimer(PropHintSeconds, [this] { ShowGuideHammerAni(); });
}

void ArcadeGameController::TimerUpdateEvent(float seconds)
{
    if (m_LevelType == LevelType::Survival)
        m_CollectBoard->TimerUpdateEvent(seconds);
}

void ArcadeGameController::TimerShowEvent(int seconds)
{
    PlayerDataModule::Instance().AddTotalTime();
    // Kept in the history so that GameStart can carry the clock on from here when the level is
    // resumed.
    m_History->m_UseTime = seconds;
    if (m_LevelType == LevelType::Survival)
        m_CollectBoard->TimerShowEvent(seconds);
}

void ArcadeGameController::SetGuideHintTimer(bool isPlay, GuideHintType hintType)
{
    Log::Info(Format("SetGuideHintTimer {0}, {1}", isPlay, hintType));
    const bool isFreePlay =
        m_CollectBoard->GetGameState() == GameState::Start && !m_IsInGuide && m_UsePropType == PropType::Coin;
    // Only starting is conditional. A stop goes through in every state, so callers need no check
    // of their own, and a refused start leaves the timers as they were.
    if (isPlay && !(isFreePlay && PlayerDataModule::Instance().AutoHintState()))
        return;

    // Each test rules out the other hint's type, so Pair reaches only this timer, Collect only the
    // next, and a type that is neither reaches both.
    if (hintType != GuideHintType::Collect)
        isPlay ? m_PairTimer->Play() : m_PairTimer->Stop();
    if (hintType != GuideHintType::Pair)
        isPlay ? m_CollectTimer->Play() : m_CollectTimer->Stop();
}

void ArcadeGameController::FindPairCollectEvent(const EventInfo& info)
{
    // Only a timer that is already running is played again; one that its own hint or a guide has
    // stopped stays stopped.
    if (info.ValueList[0].As<bool>() && m_PairTimer->IsPlay())
        SetGuideHintTimer(true, GuideHintType::Pair);
    if (info.ValueList[1].As<bool>() && m_CollectTimer->IsPlay())
        SetGuideHintTimer(true, GuideHintType::Collect);
}

void ArcadeGameController::UpdateAutoHintState()
{
    const bool isOn = PlayerDataModule::Instance().AutoHintState();
    SetGuideHintTimer(isOn);
    if (!isOn)
        EventManager::Instance().TriggerEvent(EventName::StopGuideHint, false);
}

void ArcadeGameController::GuideStart(bool isShown)
{
    // Set before the timers are touched, because SetGuideHintTimer reads it: a stale true would
    // refuse the start when the guide closes.
    m_IsInGuide = isShown;
    SetGuideHintTimer(!isShown);
    if (isShown)
        EventManager::Instance().TriggerEvent(EventName::StopGuideHint, false);
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, !isShown);
}

// ---- Showing a pair

void ArcadeGameController::ShowHintTipText()
{
    const int pairs = m_History->GetCanHintNum();
    m_HintTipsText->SetText(pairs < ManyPairs ? Format("{0}", pairs) : "5+");
    const int delay = PairHintSeconds(pairs);
    // The timer's limit is touched only when the delay differs. For a player past the first stage,
    // going from six pairs to five cuts it from 60 to 20 seconds.
    if (delay == m_HintMaxTime)
        return;
    m_HintMaxTime = delay;
    m_PairTimer->SetMaxTime(static_cast<float>(delay));
}

void ArcadeGameController::ShowGuideHintAni()
{
    // Stopped even when no pair is left to show, so the timer does not come due again until
    // something starts it.
    SetGuideHintTimer(false, GuideHintType::Pair);
    if (m_History->GetCanHintNum() > 0)
        m_CollectBoard->ShowGuideHintAni();
}

void ArcadeGameController::StopGuideHint(bool restart)
{
    m_CollectBoard->StopGuideHint();
    SetGuideHintTimer(restart && m_UsePropType == PropType::Coin, GuideHintType::Pair);
}

// ---- Offering a prop

void ArcadeGameController::ShowGuideHammerAni()
{
    SetGuideHintTimer(false, GuideHintType::Collect);
    PlayPropAni(DrawPropToOffer());
}

void ArcadeGameController::PlayPropAni(PropType prop)
{
    // A prop animation in progress is left alone, and its own end starts the timer again.
    if (!m_PropAni.IsActive())
        m_PropAni = ButtonOf(prop).GetGuideAni({this, [this] { SetGuideHintTimer(true, GuideHintType::Collect); }});
}

void ArcadeGameController::StopHammerAni()
{
    for (PropButton* button : PropButtons())
        button->StopGuideAni();
}

// ---- On a tablet the carnival's counter slides in over the count of pairs

void ArcadeGameController::OnCollectNumber(const EventInfo& info)
{
    // The first value may hold something other than an int, so its type is tested before it is
    // read.
    const AnyValue number = info.ValueList[0];
    if (GameManager::IsPad() && number.Is<int>() &&
        number.As<int>() == PlayerDataModule::Instance().NumberCarnivalNum())
        PlayHintTipsAni(info.ValueList[2].As<float>());
}

void ArcadeGameController::PlayHintTipsAni(float delayTime)
{
    // A second number during the fade starts the sequence over instead of running two fades
    // against each other. With a delay of 0.5 the count begins to fade at 0.516 seconds and is
    // fully back at 2.316.
    m_HintTipsAni.Kill();
    m_HintTipsAni = Animate()
                        .Wait(delayTime + LabelFrameSeconds)
                        .Append(m_HintTipsCG->FadeTo(0, LabelFadeSeconds))
                        .Wait(LabelAwaySeconds)
                        .Append(m_HintTipsCG->FadeTo(1, LabelFadeSeconds));
}
