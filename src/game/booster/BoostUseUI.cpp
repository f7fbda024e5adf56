/*
 * Spins a reel of pictures down to the booster that was drawn. Show puts the pictures back in
 * place and starts PlayRoll, which builds one sequence: speed up, run, slow down, hold, fade.
 * While it plays, FollowReel compares how far the content has moved with m_PassedCount and hands
 * the pictures left behind to RecyclePicture, so that six pictures are enough for a reel of ten
 * positions and more.
 */
#include "game/booster/BoostUseUI.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/VibrateUtil.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(BoostUseUI);

namespace
{
// The reel goes round twice before it comes to the booster.
constexpr int IdlePositions = 2 * BoostUseUI::BoosterTypeCount;
// It gathers speed over this distance, and slows down over as much.
constexpr float RampDistance = 2 * BoostUseUI::OneItemHeight;
constexpr float RampSeconds = 0.5f;
constexpr float SpinSeconds = 0.66f;
constexpr float LastTickAt = 1.5f;
constexpr float ShowSeconds = 1;
constexpr float FadeSeconds = 0.2f;
constexpr float BoardSeconds = 0.5f;
constexpr int TickMilliseconds = 30;

void Tick()
{
    AudioManager::Instance().PlayAudioEffect("slot_3");
}
} // namespace

void BoostUseUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_CanvasGroup, m_Content, m_BoosterPropRects, m_StopEffect);
}

void BoostUseUI::Show(BoostPropType boosterPropType)
{
    // A reel that is still turning is stopped first, or its updates would go on moving the
    // pictures that are being put back.
    KillTweens();
    for (int i = 0; i <= BoosterTypeCount; ++i)
    {
        // The last picture starts below the first, for the reel's swing back.
        const int position = i == BoosterTypeCount ? -1 : i;
        m_BoosterPropRects.at(i)->SetActive(true);
        m_BoosterPropRects.at(i)->SetAnchoredY(static_cast<float>(position) * OneItemHeight);
    }
    m_PassedCount = 0;
    m_Content->SetAnchoredY(0);
    m_CanvasGroup->SetAlpha(1);
    m_Obj->SetActive(true);
    PlayRoll(boosterPropType);
}

void BoostUseUI::PlayRoll(BoostPropType stop)
{
    // Above position 0, position p shows picture (p - 1) % 5 + 1. A booster with the value 3
    // therefore stops at position 13, where y is -4082, and picture 3 stands there.
    const float end = -static_cast<float>(IdlePositions + static_cast<int>(stop)) * OneItemHeight;
    Animate()
        .Append(m_Content->MoveYTo(-RampDistance, RampSeconds).Ease(Ease::InBack))
        .Append(m_Content->MoveYTo(end + RampDistance, SpinSeconds).Ease(Ease::Linear))
        .Append(m_Content->MoveYTo(end, RampSeconds).Ease(Ease::OutBack))
        .Call([this] {
            Tick();
            m_StopEffect->Play();
        })
        .CallAt(LastTickAt, Tick)
        .Wait(ShowSeconds)
        .Call([] {
            AudioManager::Instance().PlayAudioEffect("booster_put_1");
            EventManager::Instance().TriggerEvent(EventName::BoostAniDone);
        })
        .Append(m_CanvasGroup->FadeTo(0, FadeSeconds))
        .Wait(BoardSeconds)
        .OnUpdate([this] { FollowReel(); })
        .Then([this] {
            m_Obj->SetActive(false);
            EventManager::Instance().TriggerEvent(EventName::BoostUIShowDone);
        });
}

void BoostUseUI::FollowReel()
{
    // One slow frame can cross several positions, so the loop catches up on them one at a time.
    // Reaching position 3 recycles position 1, two places back, because the picture just passed
    // may still be partly in view.
    while (-m_Content->AnchoredPosition().y >= static_cast<float>(m_PassedCount + 1) * OneItemHeight)
    {
        Tick();
        VibrateUtil::VibrateSeries(TickMilliseconds);
        RecyclePicture(m_PassedCount++ - 1);
    }
}

void BoostUseUI::RecyclePicture(int position)
{
    if (position == 0)
        return m_BoosterPropRects.front()->SetActive(false);

    // Position 0 belongs to no round, so the picture below it has one further to go.
    const int next = std::max(position, 0) + BoosterTypeCount;
    // Leaving position -1 gives next = 5 and moves picture 5; leaving position 1 gives next = 6
    // and moves picture 1.
    m_BoosterPropRects.at((next - 1) % BoosterTypeCount + 1)->SetAnchoredY(static_cast<float>(next) * OneItemHeight);
}
