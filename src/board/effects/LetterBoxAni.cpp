/*
 * Plays a letter box that releases butterflies as its body is fed. UpdateLetterBoxState turns the
 * growth of the body's count into a delayed flight, and the box that finds none remaining raises
 * the finish event, which the boxes on the board answer with PlayFinishAni. Flights, clicks and
 * the finish each claim _letterBoxState and go back to the loop through LoopAfter.
 */
#include "board/effects/LetterBoxAni.h"

#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "board/ArcadeAssetManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "puzzle/rules/PlanetBody.h"

REGISTER_COMPONENT(LetterBoxAni);

namespace
{
constexpr int GestureTrack = 1;

constexpr float OutSeconds = 1;
constexpr float ClickSeconds = 1.333f;
constexpr float FinishClickSeconds = 0.667f;
// It shuts once the last butterflies are out.
constexpr float FinishDelay = 1;
constexpr float FinishedAfter = 1.733f;
} // namespace

void LetterBoxAni::Bind(Fields& fields)
{
    BodyView::Bind(fields);
    BIND(fields, _letterBoxAni);
}

void LetterBoxAni::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::ArcadeCollectButterflyFinish, this,
                                           &LetterBoxAni::PlayButterflyFinishAni);
}

void LetterBoxAni::Show(const PlanetBody& planetBody)
{
    _planetBody = planetBody;
    // Numbers fed before this moment count as already released, so a box that comes back does not
    // let them out again.
    _findNum = planetBody.m_FindNum;
    _remainNum = ArcadeAssetManager::Instance().GetButterflyRemainNum();

    CoverCells(planetBody.m_Size);
    SetActive(true);
    _letterBoxAni->ClearTracks();
    PlayLoopAni();
}

void LetterBoxAni::PlayLoopAni()
{
    // The rig is left alone if it loops already. Any other state empties the gesture track, so
    // that the last gesture does not stay on top of the loop.
    if (std::exchange(_letterBoxState, LetterBoxState::Loop) == LetterBoxState::Loop)
        return;
    _letterBoxAni->FadeOutTrack(GestureTrack, 0);
    _letterBoxAni->Loop(_remainNum > 0 ? "loop" : "finish_loop");
}

void LetterBoxAni::UpdateLetterBoxState(float delayTime)
{
    if (!_planetBody)
        return;
    // If the body has gone from 3 to 5, count is 2 and _findNum becomes 5, so the next call
    // without feeding gives 0.
    const int count = _planetBody->m_FindNum - std::exchange(_findNum, _planetBody->m_FindNum);
    if (count <= 0 || _remainNum <= 0)
        return;

    _remainNum = ArcadeAssetManager::Instance().GetButterflyRemainNum();
    // On a sequence of its own, so that a later feeding cannot swallow these butterflies.
    Animate().Wait(delayTime).Call([this, count] { PlayFlyOutAni(count); });
    if (_remainNum <= 0)
        EventManager::Instance().TriggerEvent(EventName::ArcadeCollectButterflyFinish);
}

void LetterBoxAni::PlayFlyOutAni(int count)
{
    // A second flight during the first does not restart the clip, but its butterflies are still
    // reported below.
    if (std::exchange(_letterBoxState, LetterBoxState::Out) != LetterBoxState::Out)
    {
        _letterBoxAni->Play("out");
        // With none left the loop comes back later, since its return empties the gesture track,
        // where the shutting clip plays.
        LoopAfter(_remainNum > 0 ? OutSeconds : FinishedAfter);
    }
    EventManager::Instance().TriggerEvent(EventName::ArcadeCollectButterfly,
                                          {ButterflyType::Butterfly, WorldPosition(), count});
}

void LetterBoxAni::PlayButterflyFinishAni()
{
    // A box in the pool hears this too.
    if (!_planetBody)
        return;
    // Another box may have released the last one, so this box's own number can be out of date, and
    // PlayLoopAni picks its clip by it.
    _remainNum = ArcadeAssetManager::Instance().GetButterflyRemainNum();
    PlayFinishAni();
}

void LetterBoxAni::PlayFinishAni()
{
    if (std::exchange(_letterBoxState, LetterBoxState::Finish) == LetterBoxState::Finish)
        return;
    ExtensionMethod::DelayInvoke(
        this, [this] { _letterBoxAni->Play("finish", GestureTrack); }, FinishDelay);
    LoopAfter(FinishedAfter);
}

void LetterBoxAni::Click()
{
    if (std::exchange(_letterBoxState, LetterBoxState::Click) == LetterBoxState::Click)
        return;
    const bool hasButterflies = _remainNum > 0;
    _letterBoxAni->Play(hasButterflies ? "click" : "finish_click", GestureTrack);
    LoopAfter(hasButterflies ? ClickSeconds : FinishClickSeconds);
}

void LetterBoxAni::LoopAfter(float seconds)
{
    // A return planned by an earlier gesture would break into the new one.
    m_Ani.Kill();
    m_Ani = Animate().Wait(seconds).Call([this] { PlayLoopAni(); });
}

void LetterBoxAni::Recycle()
{
    _letterBoxState = LetterBoxState::None;
    // Without a body, the box ignores finish events and updates while it is in the pool.
    _planetBody = nullptr;
    SetActive(false);
    ArcadeAssetManager::Instance().RecycleLetterAni(this);
}
