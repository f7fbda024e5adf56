#include "events/collection_offers/views/ladders/TreasureItem.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TreasureItem);
