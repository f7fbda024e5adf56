#include "events/streak_pass_rush/views/pass/TenPassPurchaseItem.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TenPassPurchaseItem);
