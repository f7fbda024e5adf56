#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class Text;

// Introduces a new thing to collect: it dims all but the cells around one of them, and says what to do there.
class GuideUI : public Component
{
public:
    // `pos` is the cell's world position. `outValue` holds the GuideCells sides on which the hole takes in a neighbour.
    void ShowGuide(GuideType guideType, Vec2 pos, int outValue);
    void HideGuide();

protected:
    void Bind(Fields& fields) override;

private:
    void PlaceHole(Vec2 pos, int outValue);
    void PlaceMessage();
    void FillMessage(GuideType guideType);

    Ref<Node> m_Obj;
    // The cell, and the hole around it.
    Ref<Node> m_MaskRect;
    Ref<Node> m_MaskSizeRect;
    // Level with the cell; the box hangs on it, clear of the hole.
    Ref<Node> m_ShowRect;
    Ref<Node> m_MessageBox;
    Ref<Text> m_MessageText;
    Ref<Node> m_GrassObj;
    Ref<Node> m_FireFlyObj;
    Ref<Node> m_PlanetObj;
};
