#pragma once

#include "engine/scene/Component.h"

// A mark that bobs between two places, to point at something that can be claimed.
class RemindMark : public Component
{
public:
    void Show();
    void Hide();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Rect;
    Vec2 m_StartAnchoredPos;
    Vec2 m_EndAnchoredPos;
    float m_MoveTime = 0.5f;
    Tween m_Bobbing;
};
