/*
 * Takes a panel through its life: Show fills it and plays the opening, Close plays the closing and
 * destroys the node. Hooks for derived panels and one-time events are called when each motion is
 * over. ShowType picks the motion, and a panel without one goes through the same ends at once.
 */
#include "app/ui/UIBase.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UIBase);

namespace
{
constexpr float DropHeight = 2000;
constexpr float DropSeconds = 1;
constexpr float ShrunkScale = 0.3f;
constexpr float MotionSeconds = 0.3f;
constexpr float BlinkSeconds = 0.1f;
constexpr float ClosingPauseSeconds = 0.1f;
} // namespace

void UIBase::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, ShowType, EscapeType, UiType);
    BIND_OPTIONAL(fields, m_Content);
}

void UIBase::CloseSelf()
{
    UIManager::Instance().CloseUI(this);
}

void UIBase::Show(std::string_view path, const AnyList& parameters)
{
    m_PanelPath = path;
    OnShow(parameters);
    // OnShow may already have closed the panel, and going on would open it again during its
    // closing.
    if (m_IsClosing)
        return;

    AudioManager::Instance().PlayAudioEffect("dialog_show");
    m_HasAppeared = true;
    SetActive(true);
    if (IsAnimated())
        m_Opening = AnimateOpening().Then([this] { DoShow(); });
    else
        DoShow();
}

void UIBase::Close()
{
    m_IsClosing = true;
    SetInteractable(false);
    // Closing in mid-opening cuts the motion short but still calls DoShow, so whoever waits for
    // the end of the opening hears of it before the closing starts.
    if (IsOpening())
    {
        m_Opening.Kill();
        DoShow();
    }
    // Without a motion there is no sequence to hand over, so OnClose isn't called on this path.
    if (!IsAnimated())
    {
        DoClose();
        return;
    }

    // One that closes in OnShow goes through its closing unseen and unheard.
    if (m_HasAppeared)
        AudioManager::Instance().PlayAudioEffect("dialog_close");
    else if (!m_PanelPath.empty())
        SetAlpha(0);
    const Sequence closing = AnimateClosing();
    // OnClose gets the sequence before the pause and DoClose are added, so what a derived panel
    // appends still plays before the node is destroyed.
    OnClose(closing);
    closing.Wait(ClosingPauseSeconds).Then([this] { DoClose(); });
}

void UIBase::DoShow()
{
    OnShowOver();
    // The event is emptied before it is raised, so its handlers run once, and one added meanwhile
    // isn't wiped out.
    std::exchange(OnShowOverEvent, {}).Raise();
}

void UIBase::DoClose()
{
    EventManager::Instance().TriggerEvent(EventName::DialogList);
    EventManager::Instance().TriggerEvent(EventName::CloseDialog);
    OnCloseOver();
    std::exchange(OnCloseOverEvent, {}).Raise();
    // Comes last, as the hook and the handlers above may still use the panel.
    DestroyNode();
}

// The three named motions need m_Content, which the layout may leave out; only the default fade
// does without it.
Sequence UIBase::AnimateOpening()
{
    switch (ShowType)
    {
    case PanelShowType::InOutBack:
        // Starts 2000 above its place in the layout but lands on the local origin.
        m_Content->SetLocalPosition(m_Content->LocalPosition() + Vec2{0, DropHeight});
        return Animate().Append(m_Content->LocalMoveTo({}, DropSeconds).Ease(Ease::InOutBack));
    case PanelShowType::Largen:
        m_Content->SetScale(ShrunkScale);
        SetAlpha(0);
        return Animate().Append(m_Content->ScaleTo(1, MotionSeconds).Ease(Ease::OutBack)).Join(FadeTo(1, BlinkSeconds));
    case PanelShowType::Spread:
        m_Content->SetScale({0, 1});
        return Animate().Append(m_Content->ScaleXTo(1, MotionSeconds).Ease(Ease::OutBack));
    default: SetAlpha(0); return Animate().Append(FadeTo(1, MotionSeconds));
    }
}

Sequence UIBase::AnimateClosing()
{
    switch (ShowType)
    {
    case PanelShowType::InOutBack:
        return Animate().Append(
            m_Content->LocalMoveYTo(m_Content->LocalPosition().y + DropHeight, DropSeconds).Ease(Ease::InOutBack));
    case PanelShowType::Largen:
        // The fade starts at 0.3 - 0.1 = 0.2 s, so the panel vanishes just as it finishes
        // shrinking.
        return Animate()
            .Append(m_Content->ScaleTo(ShrunkScale, MotionSeconds).Ease(Ease::InBack))
            .Insert(MotionSeconds - BlinkSeconds, FadeTo(0, BlinkSeconds));
    case PanelShowType::Spread: return Animate().Append(m_Content->ScaleXTo(0, MotionSeconds).Ease(Ease::InBack));
    default: return Animate().Append(FadeTo(0, MotionSeconds).Ease(Ease::InBack));
    }
}
