/*
 * Registers the component; its methods have empty bodies in the header.
 */
#include "home/views/SaleOfferItem.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SaleOfferItem);
