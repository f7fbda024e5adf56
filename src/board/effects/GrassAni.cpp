/*
 * Draws what lies under a cell: a sprite chosen by kind and, for a frog pond, a rig that shows the
 * steps left. Show clears the old state and sets the still picture, CreateGrassAni builds on that
 * with a tuft that flies in, and PlayFindAni fades the picture out before Hide. RefreshFrogStatus
 * decides whether the rig is seen, and the frog animations go by its answer.
 */
#include "board/effects/GrassAni.h"

#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(GrassAni);

namespace
{
constexpr float JumpHeight = 150;
constexpr float JumpSeconds = 0.8f;
constexpr float GrowSeconds = 1;
constexpr float FadeSeconds = 0.3f;
// For the last particles.
constexpr float LingerSeconds = 0.7f;

size_t IndexOf(GrassType grassType)
{
    // The kind with value 1 takes entry 0. None has no entry, and both callers turn it away first.
    return static_cast<size_t>(grassType) - 1;
}
} // namespace

void GrassAni::Bind(Fields& fields)
{
    CellLayerAni::Bind(fields);
    BIND(fields, m_GrassImage, m_GrassSprites, m_FlyGrassRect, m_FrogStepAni);
}

void GrassAni::Show(GrassType grassType, int icePly, int iceExtra)
{
    Hide();
    if (grassType == GrassType::None)
        return;
    m_GrassType = grassType;
    SetActive(true);
    m_GrassImage->SetSprite(m_GrassSprites.at(IndexOf(grassType)));
    m_GrassImage->SetAlpha(1);

    RefreshFrogStatus(icePly, iceExtra);
    m_FrogStepAni->ClearTracks();
    PlayFrogLoopAni();
}

void GrassAni::RefreshFrogStatus(int icePly, int iceExtra)
{
    m_IceExtra = iceExtra;
    // The steps show once the plies are gone: 0 plies with 2 steps shows the rig, while 1 ply or 0
    // steps hides it.
    m_FrogStepAni->SetActive(m_GrassType == GrassType::FrogPond && icePly <= 0 && iceExtra > 0);
}

void GrassAni::PlayFrogLoopAni()
{
    // The loop is queued so that a clip played just before it can finish first.
    if (m_FrogStepAni->IsActiveSelf())
        m_FrogStepAni->QueueLoop(m_IceExtra > 1 ? "two_loop" : "one_loop");
}

void GrassAni::PlayFrogStepAni(int icePly, int iceExtra)
{
    RefreshFrogStatus(icePly, iceExtra);
    if (!m_FrogStepAni->IsActiveSelf())
        return;
    m_FrogStepAni->ClearTracks();
    if (iceExtra > 1)
        PlayFrogStartAni();
    else
        PlayFrogChangeAni();
}

void GrassAni::PlayFrogStartAni()
{
    m_FrogStepAni->Play("start");
    PlayFrogLoopAni();
}

void GrassAni::PlayFrogChangeAni()
{
    m_FrogStepAni->Play("two_to_one");
    PlayFrogLoopAni();
}

void GrassAni::CreateGrassAni(GrassType grassType, Node* startRect, Vec2 startPos, float delayTime,
                              Callback<void()> doneAction)
{
    // With 0 steps the frog rig stays hidden, even for a frog pond.
    Show(grassType, 0, 0);
    m_GrassImage->SetAlpha(0);
    InitAni()
        .Wait(delayTime)
        .Call([this, start = Ref<Node>(startRect), startPos] {
            m_FlyGrassRect->SetActive(true);
            // The node is looked up after the wait, so the tuft leaves from where it is by then.
            m_FlyGrassRect->SetWorldPosition(start ? start->WorldPosition() : startPos);
        })
        .Append(m_FlyGrassRect->JumpTo({}, JumpHeight, 1, JumpSeconds))
        .Call([this, doneAction] {
            m_FlyGrassRect->SetActive(false);
            PlayParticle(m_AppearParticle);
            doneAction();
        })
        .Append(m_GrassImage->FadeTo(1, GrowSeconds));
}

void GrassAni::PlayFindAni(float delayTime)
{
    if (m_GrassType == GrassType::None)
        return;
    // Clearing the type now makes Type() report None during the delay and a second call return
    // early. The delayed step therefore needs its own copy of the index.
    const size_t index = IndexOf(std::exchange(m_GrassType, GrassType::None));
    m_FlyGrassRect->SetActive(false);
    InitAni()
        .Wait(delayTime)
        .Call([this, index] {
            PlayParticle(m_FindParticles.at(index));
            m_FrogStepAni->SetActive(false);
        })
        .Append(m_GrassImage->FadeTo(0, FadeSeconds))
        .Wait(LingerSeconds)
        .Then([this] { Hide(); });
}

void GrassAni::Hide()
{
    m_GrassType = GrassType::None;
    m_FlyGrassRect->SetActive(false);
    HideLayer();
}
