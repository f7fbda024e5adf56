#include "events/collection_offers/views/dizi/DiziItem.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(DiziItem);
