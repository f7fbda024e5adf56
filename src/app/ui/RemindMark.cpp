/*
 * Moves the mark to and fro with an endless tween that Show starts and Hide kills.
 */
#include "app/ui/RemindMark.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(RemindMark);

void RemindMark::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Rect, m_StartAnchoredPos, m_EndAnchoredPos, m_MoveTime);
}

void RemindMark::Show()
{
    // A mark that is already bobbing is left alone, as starting over would make it jump back to
    // its start position.
    if (m_Bobbing.IsActive())
        return;
    m_Rect->KillTweens();
    m_Rect->SetAnchoredPosition(m_StartAnchoredPos);
    SetActive(true);
    m_Bobbing =
        m_Rect->MoveTo(m_EndAnchoredPos, m_MoveTime).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

void RemindMark::Hide()
{
    m_Rect->KillTweens();
    SetActive(false);
    m_Rect->SetAnchoredPosition(m_StartAnchoredPos);
}
