/*
 * Runs a bubble's opening and closing as two tweens on the scale of its content. Starting one
 * kills the other, and m_AniStatus, which decides what a tap does, moves to a complete state only
 * when a tween ends.
 */
#include "app/ui/BubbleMotion.h"

#include "engine/scene/Node.h"

namespace
{
constexpr float MotionSeconds = 0.3f;
} // namespace

BubbleMotion::BubbleMotion(Node& content) : m_Content(content)
{
    m_Content.SetScale(0);
    m_Content.SetActive(false);
}

bool BubbleMotion::Toggle()
{
    switch (m_AniStatus)
    {
    case AniStatus::None: m_Content.SetScale(0); [[fallthrough]];
    case AniStatus::HideComplete: ShowAni(); return true;
    case AniStatus::ShowComplete: HideAni(); return false;
    case AniStatus::Show:
    case AniStatus::Hide: return false;
    }
    return false;
}

void BubbleMotion::ShowAni()
{
    m_Content.SetActive(true);
    if (m_ShowSeq.IsActive())
        return;
    m_HideSeq.Kill();
    m_AniStatus = AniStatus::Show;
    m_ShowSeq =
        m_Content.ScaleTo(1, MotionSeconds).Ease(Ease::OutBack).Then([this] { m_AniStatus = AniStatus::ShowComplete; });
}

void BubbleMotion::HideAni(Action done)
{
    // A call while it is already closing is ignored, along with its `done`.
    if (m_HideSeq.IsActive())
        return;
    m_ShowSeq.Kill();
    m_AniStatus = AniStatus::Hide;
    m_HideSeq = m_Content.ScaleTo(0, MotionSeconds).Ease(Ease::InBack).Then([this, done = std::move(done)] {
        m_Content.SetScale(0);
        m_Content.SetActive(false);
        // Set before `done` runs, so that `done` already finds the bubble closed and may open it
        // again.
        m_AniStatus = AniStatus::HideComplete;
        if (done)
            done();
    });
}
