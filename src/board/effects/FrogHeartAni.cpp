/*
 * Keeps a frog rig in step with the plies of its pond. Show sets the resting state, while
 * ArcadeStart, a click or a change of plies plays a gesture, which settles through ShowFrogUI: the
 * rig is hidden or goes back to its loop. Gestures and random clips share GestureTrack, and
 * _aniState tells whether a request is new or already running.
 */
#include "board/effects/FrogHeartAni.h"

#include "app/core/EventManager.h"
#include "board/ArcadeAssetManager.h"
#include "engine/core/Random.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FrogHeartAni);

namespace
{
constexpr int GestureTrack = 1;
constexpr int MaxPly = 3;

constexpr float OutSeconds = 0.867f;
constexpr float InSeconds = 0.6f;
constexpr float ClickSeconds = 0.867f;

constexpr std::array RandomClips{"loop_once_l", "loop_once_r", "loop_oonce"};
constexpr float MinRestSeconds = 10;
constexpr float MaxRestSeconds = 16;
} // namespace

void FrogHeartAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, _frogAni);
}

void FrogHeartAni::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::ArcadeStart, this, &FrogHeartAni::GameRestart);
}

// Only frog ponds have this view.
void FrogHeartAni::Show(IceType, int icePly)
{
    m_IcePly = icePly;
    _frogAni->ClearTracks();
    PlayFrogLoopAni();
    // A line that is scrolled into view, or brought back by an undo, has missed the start.
    if (ArcadeAssetManager::Instance().HasLevelStarted())
        ShowFrogUI();
    else
        _frogAni->SetActive(false);
    PlanRandomFrogAni();
}

void FrogHeartAni::GameRestart()
{
    if (m_IcePly > 0)
        PlayFrogOutAni();
    else
        _frogAni->SetActive(false);
}

void FrogHeartAni::PlayFindAni(int icePly, float delayTime)
{
    // The count is stored before the wait, so a repeated call with the same plies returns here and
    // does not restart the delay. Going from 3 plies to 2 also plays the dive, but the frog is
    // back in its loop once that settles.
    const int plyBefore = std::exchange(m_IcePly, icePly);
    if (icePly == plyBefore)
        return;

    m_Ani.Kill();
    m_Ani = Animate().Wait(delayTime);
    if (icePly > plyBefore)
        m_Ani.Call([this] { PlayFrogOutAni(); });
    else
        m_Ani.Call([this] { PlayFrogInAni(m_IcePly); });
}

void FrogHeartAni::PlayFrogOutAni()
{
    _frogAni->SetActive(true);
    PlayGesture(FrogAniState::Out, "out", OutSeconds);
}

void FrogHeartAni::PlayFrogInAni(int icePly)
{
    m_IcePly = icePly;
    // PlayGesture skips a state that is already set, so clearing it lets a dive start even during
    // another one.
    _aniState = FrogAniState::None;
    PlayGesture(FrogAniState::In, "in", InSeconds);
}

void FrogHeartAni::Click()
{
    PlayGesture(FrogAniState::Click, "click", ClickSeconds);
}

void FrogHeartAni::PlayGesture(FrogAniState state, std::string_view clip, float seconds)
{
    if (std::exchange(_aniState, state) == state)
        return;
    _frogAni->Play(clip, GestureTrack);
    // Just the latest gesture may settle, since the timer of an older one would cut it short with
    // the loop.
    m_Settling.Stop();
    m_Settling = Invoke(seconds, [this] { ShowFrogUI(); });
}

void FrogHeartAni::ShowFrogUI()
{
    const bool isOut = m_IcePly > 0 && m_IcePly <= MaxPly;
    _frogAni->SetActive(isOut);
    if (isOut)
        PlayFrogLoopAni();
}

void FrogHeartAni::PlayFrogLoopAni()
{
    if (std::exchange(_aniState, FrogAniState::Loop) == FrogAniState::Loop)
        return;
    // A dive ends out of sight, and would stay so.
    _frogAni->FadeOutTrack(GestureTrack, 0);
    _frogAni->Loop("loop");
}

void FrogHeartAni::PlanRandomFrogAni()
{
    Invoke(Random::Range(MinRestSeconds, MaxRestSeconds), [this] { PlayRandomFrogAni(); });
}

void FrogHeartAni::PlayRandomFrogAni()
{
    // A gesture uses the same track, so the random clip is left out while one runs, but the next
    // is planned all the same.
    if (_aniState == FrogAniState::Loop)
        _frogAni->Play(Random::Pick(RandomClips), GestureTrack);
    PlanRandomFrogAni();
}

void FrogHeartAni::Recycle()
{
    // Without plies, an ArcadeStart that reaches the view in the pool merely hides the rig.
    m_IcePly = 0;
    _aniState = FrogAniState::None;
    _frogAni->SetActive(false);
    ArcadeAssetManager::Instance().RecycleFrogHeartAni(this);
}
