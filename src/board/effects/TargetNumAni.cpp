/*
 * Plays a badge's flights, which differ in their middle but share a beginning and an end. The
 * shared step shows the number, places the badge and returns a sequence that already holds its
 * ending, and each flight then appends its own waits and moves. The clip on the hat can also be
 * played alone, without a flight.
 */
#include "board/effects/TargetNumAni.h"

#include "app/definitions/GameColors.h"
#include "board/ArcadeAssetManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TargetNumAni);

namespace
{
constexpr Vec2 StartOffset{-1, 4};
constexpr Vec2 LandingPosition{0, -5};
constexpr float HatDelay = 0.5f;
constexpr float HatSeconds = 0.8f;
constexpr float FlySeconds = 0.6f;
constexpr float FallJumpHeight = 3.5f;
constexpr float FallGrowSeconds = 0.2f;
} // namespace

void TargetNumAni::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_Obj, m_NumText, m_HatAni, m_FindParticle);
}

void TargetNumAni::Show(int num)
{
    // Returns before touching anything, so the badge keeps its former number, colour and
    // visibility.
    if (num < 1 || num > 9)
        return;
    m_Obj->SetActive(true);
    m_NumText->SetNumber(num);
    m_NumText->SetColor(GameDefine::GetNumColor(num));
}

void TargetNumAni::Hide()
{
    m_Obj->SetActive(false);
}

void TargetNumAni::PlayFindNumAni(int num, Vec2 start, Callback<void()> done)
{
    StartFlight(num, start, StartOffset, std::move(done))
        .Wait(HatDelay)
        .Call([this] {
            PlayHat("animation");
            m_FindParticle->Play();
        })
        .Wait(HatSeconds)
        .Append(MoveTo(LandingPosition, FlySeconds));
}

void TargetNumAni::PlayNumberCarnivalAni(int num, Vec2 start, Callback<void()> done)
{
    StartFlight(num, start, StartOffset, std::move(done)).Append(MoveTo(LandingPosition, FlySeconds));
}

void TargetNumAni::PlayNumberCarnivalFallAni(int num, Vec2 start, Vec2 end, Callback<void()> done)
{
    // Starts at nothing and reaches full size after 0.2 of the jump's 0.6 seconds.
    SetScale(0);
    StartFlight(num, start, {}, std::move(done))
        .Append(WorldJumpTo(end, FallJumpHeight, 1, FlySeconds).Ease(Ease::InCubic))
        .Join(ScaleTo(1, FallGrowSeconds));
}

Sequence TargetNumAni::StartFlight(int num, Vec2 start, Vec2 offset, Callback<void()> done)
{
    Show(num);
    m_HatAni->SetActive(false);
    SetWorldPosition(start);
    // The offset is in the parent's units: an anchored {10, 20} with {-1, 4} becomes {9, 24}.
    SetAnchoredPosition(AnchoredPosition() + offset);
    return Animate().Then([this, done = std::move(done)] {
        // `done` runs before the badge is reset, so it still finds it where it landed.
        done();
        Recycle();
    });
}

void TargetNumAni::PlayCollectAni()
{
    PlayHat("anim2");
}

void TargetNumAni::PlayHat(std::string_view clip)
{
    m_HatAni->SetActive(true);
    m_HatAni->Play(clip);
}

void TargetNumAni::Recycle()
{
    Hide();
    ArcadeAssetManager::Instance().RecycleTargetNumAni(this);
}
