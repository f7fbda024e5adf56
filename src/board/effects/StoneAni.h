/*
 * Declares a stone view that is shown whole, breaks after a delay and then returns itself to its
 * pool.
 */
#pragma once

#include "board/effects/PooledView.h"

class Image;
class Particles;

// The stone on a cell.
class StoneAni : public PooledView
{
public:
    void Show();
    void PlayBreakAni(float delay);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    void Shatter();

    Ref<Node> m_Obj;
    Ref<Image> m_StoneImage;
    Ref<Particles> m_BreakParticle;

    Sequence m_Ani;
};
