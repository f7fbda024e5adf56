/*
 * Plays a short scene over the board and reports when it is over. Play resets the nodes, then
 * chains the jump, the horn, the leap and the shrinking, 0.5 + 0.9 + 0.9 + 0.4 = 2.7 seconds in
 * all.
 */
#include "game/results/CompleteEggAni.h"

#include "app/audio/AudioManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CompleteEggAni);

namespace
{
constexpr Vec2 StartPosition{0, -250};
constexpr Vec2 LandingPosition{0, -50};
constexpr float JumpHeight = 200;
constexpr float JumpSeconds = 0.5f;
constexpr float HornSeconds = 0.9f;
constexpr float LeapSeconds = 0.9f;
constexpr float ShrinkSeconds = 0.4f;
} // namespace

void CompleteEggAni::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_EggRect, m_EggAni, m_Shade, m_Fanfare);
}

void CompleteEggAni::Play(Callback<void()> completeAction)
{
    // An earlier run ends with the fanfare still active inside the hidden m_Obj, so it is switched
    // off before m_Obj is shown again.
    m_Fanfare->SetActive(false);
    m_Obj->SetActive(true);
    m_Shade->SetAlpha(0);
    m_EggRect->SetScale(0);
    m_EggRect->SetLocalPosition(StartPosition);
    m_EggAni->ClearTracks();
    m_EggAni->Play("appear2");

    Animate()
        .Call([] { AudioManager::Instance().PlayAudioEffect("m_doll_popup"); })
        .Append(m_EggRect->ScaleTo(1, JumpSeconds))
        .Join(m_EggRect->LocalJumpTo(LandingPosition, JumpHeight, 1, JumpSeconds))
        .Join(m_Shade->FadeTo(1, JumpSeconds))
        .Call([this] {
            AudioManager::Instance().PlayAudioEffect("level_complete_blow_whistle");
            m_Fanfare->SetActive(true);
        })
        .Wait(HornSeconds)
        .Call([this] {
            m_EggAni->QueueLoop("loop", 1);
            m_EggAni->Queue("goup", 2);
        })
        .Wait(LeapSeconds)
        .Append(m_EggRect->ScaleTo(0, ShrinkSeconds))
        .Join(m_Shade->FadeTo(0, ShrinkSeconds))
        .Then([this, completeAction] {
            // The egg is put away before the callback runs, so whatever completeAction starts
            // finds it hidden.
            m_Obj->SetActive(false);
            completeAction();
        });
}
