/*
 * Points the player at one cell by setting a hole in a mask over it and hanging a message box
 * beside it. Showing runs in a fixed order: the hole is placed first, the box is then positioned
 * from the hole, and the text and picture follow before the box pops in. Showing and hiding both
 * send GuideStart, with true and false, so that listeners can follow the guide's state.
 */
#include "game/guides/GuideUI.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageKey.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/Results.h"

REGISTER_COMPONENT(GuideUI);

namespace
{
constexpr float NeighbourReach = 116;
constexpr float ThinMargin = 2;
// From the cell's centre to that of the message box.
constexpr float MessageDistance = 360;
constexpr float AppearSeconds = 0.35f;
} // namespace

void GuideUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_MaskRect, m_MaskSizeRect, m_ShowRect, m_MessageBox, m_MessageText, m_GrassObj, m_FireFlyObj,
         m_PlanetObj);
}

void GuideUI::ShowGuide(GuideType guideType, Vec2 pos, int outValue)
{
    m_Obj->SetActive(true);
    PlaceHole(pos, outValue);
    PlaceMessage();
    FillMessage(guideType);

    m_MessageBox->SetScale(0);
    m_MessageBox->ScaleTo(1, AppearSeconds).Ease(Ease::OutBack);
    EventManager::Instance().TriggerEvent(EventName::GuideStart, true);
}

void GuideUI::HideGuide()
{
    m_Obj->SetActive(false);
    EventManager::Instance().TriggerEvent(EventName::GuideStart, false);
}

void GuideUI::PlaceHole(Vec2 pos, int outValue)
{
    // Each side is a bit of outValue. With Left and Right set, the hole reaches 116 to either side
    // and 2 above and below.
    const auto reach = [outValue](int side) { return outValue & side ? NeighbourReach : ThinMargin; };
    m_MaskRect->SetWorldPosition(pos);
    m_MaskSizeRect->SetOffsetMin({-reach(GuideCells::Left), -reach(GuideCells::Below)});
    m_MaskSizeRect->SetOffsetMax({reach(GuideCells::Right), reach(GuideCells::Above)});
}

// Under the hole, unless the screen ends there.
void GuideUI::PlaceMessage()
{
    m_ShowRect->SetAnchoredPosition({0, m_MaskRect->AnchoredPosition().y});
    // PlaceHole must have moved m_MaskRect already. A box 200 high needs more than 560 below the
    // cell's centre, or it goes above.
    const float roomBelow = m_MaskRect->CanvasBounds().Centre().y - m_Obj->CanvasBounds().min.y;
    const bool fitsBelow = roomBelow > MessageDistance + m_MessageBox->Height();
    m_MessageBox->SetAnchoredY(fitsBelow ? -MessageDistance : MessageDistance);
}

void GuideUI::FillMessage(GuideType guideType)
{
    // At most one picture stays on.
    m_GrassObj->SetActive(guideType == GuideType::Grass);
    m_FireFlyObj->SetActive(guideType == GuideType::FireFly);
    m_PlanetObj->SetActive(guideType == GuideType::Planet);
    switch (guideType)
    {
    case GuideType::Grass: m_MessageText->SetTerm(LanguageKey::guide_grass_bat, "GRASS"); break;
    case GuideType::FireFly: m_MessageText->SetTerm(LanguageKey::guide_grass_bat, "ELF"); break;
    case GuideType::Planet: m_MessageText->SetTerm(LanguageKey::guide_slime, "SLIME"); break;
    default: break;
    }
}
