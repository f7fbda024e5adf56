/*
 * Shows one prop by the number of its type, which picks the sprite, with its count in that prop's
 * colour.
 */
#include "home/views/PropPsItem.h"

#include "app/definitions/GameColors.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(PropPsItem);

void PropPsItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropImage, m_CountText, m_PropSprites);
}

void PropPsItem::Init(PropType propType, int num)
{
    SetActive(true);
    // A type with no sprite keeps the current picture; a negative one becomes huge in the cast and
    // fails too.
    if (const auto look = static_cast<size_t>(propType); look < m_PropSprites.size())
    {
        m_PropImage->SetSprite(m_PropSprites[look]);
        m_PropImage->SetNativeSize();
    }
    m_CountText->SetText(Format("+{0}", num));
    m_CountText->SetColor(GameDefine::GetPropColor(propType));
}
