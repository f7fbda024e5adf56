/*
 * Gives the shared ladder row its own icon template and a scale that falls with the number of
 * icons.
 */
#include "events/collection_offers/views/ladders/MidNightPartyItem.h"

#include "engine/scene/Fields.h"
#include "events/collection_offers/views/ladders/ObjTreasureProp.h"

#include <algorithm>

REGISTER_COMPONENT(MidNightPartyItem);

void MidNightPartyItem::Bind(Fields& fields)
{
    LadderItem::Bind(fields);
    BIND(fields, m_ObjMidNightProp);
}

ObjTreasureProp& MidNightPartyItem::IconTemplate()
{
    return *m_ObjMidNightProp;
}

float MidNightPartyItem::IconScale(int iconCount) const
{
    constexpr float Scales[] = {1, 0.9f, 0.8f};
    // Clamped to 1 to 3 before indexing: no icons give 1, two give 0.9, and five give 0.8 like
    // three.
    return Scales[std::clamp<int>(iconCount, 1, std::size(Scales)) - 1];
}
