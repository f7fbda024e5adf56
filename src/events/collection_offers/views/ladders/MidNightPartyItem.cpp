#include "events/collection_offers/views/ladders/MidNightPartyItem.h"

#include "engine/scene/Fields.h"

#include <algorithm>

REGISTER_COMPONENT(MidNightPartyItem);

float MidNightPartyItem::IconScale(int iconCount) const
{
    constexpr float Scales[] = {1, 0.9f, 0.8f};
    return Scales[std::clamp<int>(iconCount, 1, std::size(Scales)) - 1];
}
