/*
 * Shows one or two props, then sends each of them flying when either button is pressed. ShowProp
 * both draws a prop and records it in m_Props, and OnClickCloseBtn goes through that record. The
 * player's stock is not touched here.
 */
#include "home/views/gifts/RewardPropDialog.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardIcons.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(RewardPropDialog);

namespace
{
// In world units.
constexpr Vec2 FlightStart{0, 1};
} // namespace

void RewardPropDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_ClaimBtn, m_PropImage, m_PropNumText, m_PropItem2, m_PropImage2, m_PropNumText2);
}

void RewardPropDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    m_ClaimBtn->AddListener(this, [this] { OnClickCloseBtn(); });
}

void RewardPropDialog::OnShow(const AnyList& parameters)
{
    ShowProp(parameters[0], parameters[1], *m_PropImage, *m_PropNumText);
    // Parameters come in pairs: 0 and 1 are the first prop and its count, 2 and 3 the second. If
    // entry 2 has no value, the second item is hidden and entry 3 is not read.
    const bool hasSecond = parameters[2].HasValue();
    m_PropItem2->SetActive(hasSecond);
    if (hasSecond)
        ShowProp(parameters[2], parameters[3], *m_PropImage2, *m_PropNumText2);
}

void RewardPropDialog::ShowProp(const AnyValue& kind, const AnyValue& count, Image& image, Text& numText)
{
    const Prop prop{kind.As<PropType>(), count.As<int>()};
    image.SetSprite(RewardIcons::Of(prop.m_PropType));
    numText.SetText(Format("+{0}", prop.m_RewardNum));
    m_Props.push_back(prop);
}

void RewardPropDialog::OnClickCloseBtn()
{
    // One event for each prop, in the order shown, from the same starting point.
    for (const auto& [kind, count] : m_Props)
        EventManager::Instance().TriggerEvent(EventName::AddPropNumAni, {kind, FlightStart, count, false});
    CloseSelf();
}
