#pragma once

#include "board/effects/PooledView.h"

// A prop that stands on a cell in place of a number.
class FindPropAni : public PooledView
{
public:
    // Its look at rest.
    virtual void Show();
    void Recycle() override;

protected:
    static constexpr float FaintAlpha = 0.5f;

    void Bind(Fields& fields) override;

    // An empty sequence in place of the one that is running.
    Sequence InitAni();
    // The same, beginning with the prop growing into sight.
    Sequence InitCreateAni(float time);

    Ref<Node> m_CanvasGroup;
    // The body, which moves.
    Ref<Node> m_Rect;

private:
    Sequence m_Ani;
};
