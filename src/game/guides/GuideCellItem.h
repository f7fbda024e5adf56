#pragma once

#include "engine/scene/Component.h"

class Text;

// A cell of the how-to-play demonstration. It looks like one of the board, but has no model and takes no touch.
class GuideCellItem : public Component
{
public:
    // The bits of HintCell's value: the side on which an arrow leads out of the row.
    static constexpr int RightMark = 1 << 0;
    static constexpr int LeftMark = 1 << 1;

    void Show(int value);
    // Back to the number as it was shown.
    void Restore();
    void HintCell(int hintValue);
    void CheckedCell();
    void FindPair();
    // In world units.
    Vec2 GetPos() const { return m_HighParent->WorldPosition(); }

protected:
    void Bind(Fields& fields) override;

private:
    void PlayCheckedAni();
    void HideMarks();

    Ref<Node> m_TileObj;
    Ref<Node> m_HintObj;
    Ref<Node> m_GuideRightObj;
    Ref<Node> m_GuideLeftObj;
    Ref<Node> m_CheckedObj;
    Ref<Text> m_Text;
    Ref<Node> m_HighParent;

    Tween m_TextScaleAni;
    Color m_ShowColor;
};
