/*
 * Drives the character's animations and her speech bubble, which run independently of each other.
 * Walking and jumping take turns through one delayed job, m_NextMove, so at most one next move is
 * pending. The bubble has its own tween and a flag that turns new texts away while one is being
 * shown.
 */
#include "events/collection_offers/views/dizi/DiZiSpine.h"

#include "engine/core/Random.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(DiZiSpine);

namespace
{
constexpr float ShortestWalkSeconds = 5;
constexpr float LongestWalkSeconds = 10;
constexpr float JumpSeconds = 1;
constexpr float MixSeconds = 0.1f;
constexpr float HideSeconds = 0.25f;
constexpr float ToastMotionSeconds = 0.4f;
constexpr float ToastSeconds = 3;
} // namespace

void DiZiSpine::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Rect, m_Ani, m_ToastRect, m_ProgressText);
}

void DiZiSpine::PlayDiziWalkLoop()
{
    StopTrack(0);
    m_Ani->Loop("walk");
    // Walk and jump schedule each other: 5 to 10 seconds of walking, 1 second for the jump, then
    // the walk again with a new random length.
    After(GetJumpTime(), [this] { PlayJumpAni([this] { PlayDiziWalkLoop(); }); });
}

void DiZiSpine::PlayJumpAni(Action done)
{
    StopTrack(0);
    m_Ani->Play("jump");
    After(JumpSeconds, std::move(done));
}

void DiZiSpine::PlayLandingloopAni()
{
    m_Ani->Loop("landingloop");
}

void DiZiSpine::SetStaticState()
{
    StopAni();
    m_Ani->Play("static");
}

void DiZiSpine::StopAni()
{
    // The pending job must go too, or it would start the next walk or jump after the tracks were
    // cleared.
    m_NextMove.Stop();
    ClearAni();
}

void DiZiSpine::PlayHideAni()
{
    m_Rect->ScaleTo(0, HideSeconds).Ease(Ease::InBack);
}

float DiZiSpine::GetJumpTime()
{
    return Random::Range(ShortestWalkSeconds, LongestWalkSeconds);
}

void DiZiSpine::StopTrack(int index)
{
    m_Ani->FadeOutTrack(index, MixSeconds);
}

void DiZiSpine::ClearAni()
{
    m_Ani->ClearTracks();
}

void DiZiSpine::After(float seconds, Action action)
{
    m_NextMove.Stop();
    m_NextMove = Invoke(seconds, std::move(action));
}

void DiZiSpine::ShowToast(std::string_view text)
{
    // The exchange sets the flag and tells whether it was set before; a text that comes meanwhile
    // is dropped, not queued.
    if (std::exchange(m_IsShowToast, true))
        return;
    m_ProgressText->SetText(text);
    m_ToastRect->SetActive(true);
    m_ToastRect->SetScale(0);
    // The old tween may still be shrinking the bubble, and its end would hide the new text.
    m_ToastSequence.Kill();
    m_ToastSequence = Animate()
                          .Append(m_ToastRect->ScaleTo(1, ToastMotionSeconds).Ease(Ease::OutBack))
                          .Wait(ToastSeconds)
                          .Then([this] { HideToast(); });
}

void DiZiSpine::HideToast()
{
    // Cleared as the shrinking starts, so a new text may already interrupt it.
    m_IsShowToast = false;
    m_ToastSequence =
        m_ToastRect->ScaleTo(0, ToastMotionSeconds).Ease(Ease::InBack).OwnedBy(*this).Then([this] { ResetToast(); });
}

void DiZiSpine::ResetToast()
{
    m_ToastSequence.Kill();
    m_ToastRect->SetActive(false);
    m_IsShowToast = false;
}
