#pragma once

#include "board/effects/PooledView.h"

class Rig;

// A ghost's web over a cell.
class WebAni : public PooledView
{
public:
    void Show();
    // Spins it after the delay.
    void CreateWebAni(float delay);
    // Tears it away, and hands the view back.
    void PlayFindAni();
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Rig> m_WebAni;

    Sequence m_Ani;
};
