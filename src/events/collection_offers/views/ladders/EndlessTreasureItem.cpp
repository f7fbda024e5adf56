/*
 * Adds to the shared ladder row a background that can be tinted over time and the template from
 * which its icons are cloned.
 */
#include "events/collection_offers/views/ladders/EndlessTreasureItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "events/collection_offers/views/ladders/ObjTreasureProp.h"

REGISTER_COMPONENT(EndlessTreasureItem);

void EndlessTreasureItem::Bind(Fields& fields)
{
    // Binds the shared row's fields as well, which LadderItem's own methods use.
    LadderItem::Bind(fields);
    BIND(fields, m_ImgBg, m_ObjTreasureProp);
}

Tween EndlessTreasureItem::ChangeColor(Color color, float seconds)
{
    return m_ImgBg->ColorTo(color, seconds).Ease(Ease::Linear);
}

ObjTreasureProp& EndlessTreasureItem::IconTemplate()
{
    return *m_ObjTreasureProp;
}
