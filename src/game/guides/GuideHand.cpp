/*
 * Moves a hand that fades in, presses and fades out, either in its own endless loop between two
 * points or step by step in a caller's sequence.
 */
#include "game/guides/GuideHand.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GuideHand);

namespace
{
constexpr float AppearSeconds = 0.2f;
constexpr float PressSeconds = 0.4f;
constexpr float PressedScale = 0.86f;
constexpr float LiftSeconds = 0.3f;

// Further right, the hand comes from the left, or it would leave the screen.
constexpr float MirroredFromX = 1.4f;

constexpr float BeforeFirstTap = 1;
constexpr float BetweenTaps = 0.3f;
constexpr float AfterSecondTap = 0.5f;
} // namespace

void GuideHand::TapInTurn(Vec2 first, Vec2 second)
{
    // Ends an earlier loop, or two would move the same hand.
    Stop();
    m_HandSeq = Animate().Loops(Tween::Forever);
    for (const auto& [wait, position] : {std::pair(BeforeFirstTap, first), std::pair(BetweenTaps, second)})
        m_HandSeq.Wait(wait)
            .Call(std::bind_front(&GuideHand::Hover, this, position))
            .Append(Press())
            .Append(Lift(LiftSeconds));
    m_HandSeq.Wait(AfterSecondTap);
}

void GuideHand::Stop()
{
    m_HandSeq.Kill();
    SetAlpha(0);
}

void GuideHand::Hover(Vec2 position)
{
    SetWorldPosition(position);
    // Press leaves the scale at 0.86, so it is reset before the next tap.
    SetScale(1);
    // At x = 1.5 the hand is flipped; at exactly 1.4 it is not.
    SetFlip(position.x > MirroredFromX ? 180 : 0);
}

Sequence GuideHand::Press()
{
    return Animate().Append(FadeTo(1, AppearSeconds)).Append(ScaleTo(PressedScale, PressSeconds));
}
