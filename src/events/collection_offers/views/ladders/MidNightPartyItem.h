#pragma once

#include "events/collection_offers/views/ladders/LadderItem.h"

// A card of the midnight party. It is narrow, so its icons shrink as they crowd it.
class MidNightPartyItem : public LadderItem
{
protected:
    float IconScale(int iconCount) const override;
};
