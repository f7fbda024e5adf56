#pragma once

#include "engine/scene/Component.h"

// The vine round the trunk, which grows lusher towards the top.
class WinningRattan : public Component
{
public:
    void Show(int id);
    void Hide();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Level2;
    Ref<Node> m_Level3;
    Ref<Node> m_Level4;
};
