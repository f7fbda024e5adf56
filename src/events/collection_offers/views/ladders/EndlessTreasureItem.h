#pragma once

#include "events/collection_offers/views/ladders/LadderItem.h"

class Image;
class ObjTreasureProp;

// A row of the endless treasure, whose colour tells its place in the column.
class EndlessTreasureItem : public LadderItem
{
public:
    Tween ChangeColor(Color color, float seconds);

protected:
    void Bind(Fields& fields) override;
    ObjTreasureProp& IconTemplate() override;

private:
    Ref<Image> m_ImgBg;
    Ref<ObjTreasureProp> m_ObjTreasureProp;
};
