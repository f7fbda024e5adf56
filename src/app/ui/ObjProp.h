#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// A prop's icon followed by its count.
class ObjProp : public Component
{
public:
    void OnShow(PropType propType, int num);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_ImgProp;
    Ref<Text> m_TxtNum;
};
