#pragma once

#include "engine/scene/Component.h"

// The tuft that grows on the trunk of some steps.
class WinningStreakGrass : public Component
{
public:
    void Show(int id);
    void Hide();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Grass1;
    Ref<Node> m_Grass2;
};
