#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Rig;

// The egg that jumps up over a won board, blows its party horn and floats away.
class CompleteEggAni : public Component
{
public:
    void Play(Callback<void()> completeAction);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Obj;
    Ref<Node> m_EggRect;
    Ref<Rig> m_EggAni;
    // Dims the board behind the egg.
    Ref<Node> m_Shade;
    // Shown when the horn sounds.
    Ref<Node> m_Fanfare;
};
