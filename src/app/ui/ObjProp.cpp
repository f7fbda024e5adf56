/*
 * Shows an amount of a prop as its icon with a text such as "x 3" beside it.
 */
#include "app/ui/ObjProp.h"

#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ObjProp);

namespace
{
constexpr float LabelGap = 10;

float IconScale(PropType propType)
{
    constexpr float CoinScale = 0.9f;
    constexpr float BoostScale = 0.6f;
    constexpr float PropScale = 0.7f;
    if (propType == PropType::Boost)
        return BoostScale;
    // Kinds after Coin and up to Rocket share one scale, so the order of PropType matters here.
    return propType > PropType::Coin && propType <= PropType::Rocket ? PropScale : CoinScale;
}
} // namespace

void ObjProp::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ImgProp, m_TxtNum);
}

void ObjProp::OnShow(PropType propType, int num)
{
    m_ImgProp->SetSprite(RewardIcons::Of(propType));
    // Must come before the label is placed by the icon's width: 120 wide puts it at 60 + 10 = 70.
    m_ImgProp->SetNativeSize();
    m_ImgProp->SetScale(IconScale(propType));
    m_TxtNum->SetLocalPosition({m_ImgProp->Width() / 2 + LabelGap, 0});
    m_TxtNum->SetText(Format("x {0}", num));
}
