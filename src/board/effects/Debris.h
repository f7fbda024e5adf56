#pragma once

#include "board/effects/PooledView.h"

class Particles;

// A burst that outlasts the view that it came from. It goes when it has played, or when its cell is cleared.
class Debris : public PooledView
{
public:
    // Plays the effect where `view` stands, under its parent.
    static void Leave(const SceneObject& view, std::string_view effect);

    void Recycle() override { DestroyNode(); }

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Particles> m_Particles;
};
