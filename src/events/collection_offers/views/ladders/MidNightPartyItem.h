#pragma once

#include "events/collection_offers/views/ladders/LadderItem.h"

class ObjMidNightProp;

// A card of the midnight party. It is narrow, so its icons shrink as they crowd it.
class MidNightPartyItem : public LadderItem
{
protected:
    void Bind(Fields& fields) override;
    ObjTreasureProp& IconTemplate() override;
    float IconScale(int iconCount) const override;

private:
    Ref<ObjMidNightProp> m_ObjMidNightProp;
};
