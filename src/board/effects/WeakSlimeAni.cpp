/*
 * Draws the moves a pot still needs as a flower clip and plays each change. The view keeps its own
 * count beside the body's, and an update animates only when the body is ahead. When the body is
 * found, the same sequence also announces the collection, waits for the burst and hands the view
 * back.
 */
#include "board/effects/WeakSlimeAni.h"

#include "app/core/EventManager.h"
#include "board/ArcadeAssetManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "puzzle/rules/PlanetBody.h"

REGISTER_COMPONENT(WeakSlimeAni);

namespace
{
constexpr float BurstSeconds = 0.5f;

// For a pot that needs one, two or three more moves.
constexpr std::array StaticClips{"3hua_static", "2hua_static", "1hua_static"};
constexpr std::array OpeningClips{"3hua", "2hua"};
} // namespace

void WeakSlimeAni::Bind(Fields& fields)
{
    BodyView::Bind(fields);
    BIND(fields, _flowerAni, _particalObj);
}

void WeakSlimeAni::Show(const PlanetBody& planetBody)
{
    _planetBody = planetBody;
    _findNum = planetBody.m_FindNum;
    CoverCells(planetBody.m_Size);
    SetWeakSlimeUI();
}

void WeakSlimeAni::SetWeakSlimeUI()
{
    // With a target of 3 and a count of 1, 2 remain, so index 1 picks "2hua_static".
    const int remaining = _planetBody->m_TargetNum - _findNum;
    _particalObj->SetActive(false);
    _flowerAni->SetActive(remaining > 0);
    _flowerAni->ClearTracks();
    if (remaining > 0 && remaining <= std::ssize(StaticClips))
        _flowerAni->Loop(StaticClips[remaining - 1]);
}

void WeakSlimeAni::UpdateSlimeWeakState(float delay, Callback<void()> over)
{
    if (_planetBody && _planetBody->m_FindNum > _findNum)
        PlayFallAni(delay, std::move(over));
}

void WeakSlimeAni::PlayFallAni(float delay, Callback<void()> over)
{
    // Taken now, not after the delay, so that another update meanwhile does not play the same move
    // again.
    _findNum = _planetBody->m_FindNum;
    const int remaining = std::max(_planetBody->m_TargetNum - _findNum, 0);
    m_FlowerAni.Kill();
    m_FlowerAni = Animate().Wait(delay).Call([this, remaining] { PlayFlowerAni(remaining); });
    if (!_planetBody->m_IsFind)
        return;

    m_FlowerAni
        .Call([this, kind = _planetBody->m_Planet] {
            EventManager::Instance().TriggerEvent(EventName::ArcadeCollectPlanet, {kind, WorldPosition()});
        })
        .Wait(BurstSeconds)
        .Then([this, over = std::move(over)] {
            // `over` shares this callback because recycling ends the view's tweens, and a later
            // step would not run.
            Recycle();
            over();
        });
}

void WeakSlimeAni::PlayFlowerAni(int remaining)
{
    if (remaining == 0)
    {
        _flowerAni->SetActive(false);
        _particalObj->SetActive(true);
    }
    else if (remaining <= std::ssize(OpeningClips))
    {
        // Opens once, then holds the matching pose: 2 remaining plays "2hua" and loops
        // "2hua_static".
        _flowerAni->Play(OpeningClips[remaining - 1]);
        _flowerAni->QueueLoop(StaticClips[remaining - 1]);
    }
}

void WeakSlimeAni::Recycle()
{
    // Without a body, an update that still reaches the pooled view does nothing.
    _planetBody = nullptr;
    _flowerAni->SetActive(false);
    _particalObj->SetActive(false);
    ArcadeAssetManager::Instance().RecycleSlimeAni(this);
}
