#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// One kind of the goods in a bought bundle: its picture and its count.
class PropPsItem : public Component
{
public:
    void Init(PropType propType, int num);
    void ShowPos(Vec2 anchoredPosition) { SetAnchoredPosition(anchoredPosition); }
    Vec2 GetPos() const { return WorldPosition(); }

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_PropImage;
    Ref<Text> m_CountText;
    // In the order of PropType.
    std::vector<Sprite> m_PropSprites;
};
