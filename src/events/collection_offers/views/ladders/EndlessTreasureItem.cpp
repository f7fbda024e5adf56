#include "events/collection_offers/views/ladders/EndlessTreasureItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(EndlessTreasureItem);

void EndlessTreasureItem::Bind(Fields& fields)
{
    LadderItem::Bind(fields);
    BIND(fields, m_ImgBg);
}

Tween EndlessTreasureItem::ChangeColor(Color color, float seconds)
{
    return m_ImgBg->ColorTo(color, seconds).Ease(Ease::Linear);
}
