#include "events/collection_offers/views/newbie/NewbieItem.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(NewbieItem);
