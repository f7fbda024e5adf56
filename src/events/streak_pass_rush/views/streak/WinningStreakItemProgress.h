#pragma once

#include "engine/scene/Component.h"

class Slider;

// One win's stretch of the trunk, with a marker at either end for the pointer to go to.
class WinningStreakItemProgress : public Component
{
public:
    // The number of the win, counted from the foot of the tree.
    int GetId() const { return m_Id; }
    void SetId(int id) { m_Id = id; }

    void SetProgress(float v);
    Tween ProgressTo(float v, float seconds);

    // Hands the markers over to the layer that the pointer moves in.
    void InitPos(const Node& layer);
    Vec2 GetPointerPos(bool top) const;
    Vec2 GetPointerlocalPos(bool top) const;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Slider> m_Slider;
    Ref<Node> m_TopPos;
    Ref<Node> m_BottomPos;
    int m_Id = 0;
};
