#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;
struct ProductData;

// A coin pack: a heap that fits its size, and its count.
class ProductUI : public Component
{
public:
    // Does nothing for a product that is on sale.
    void ShowUI(const ProductData& product);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_PropImage;
    Ref<Text> m_CountText;
    // From the smallest heap up.
    std::vector<Sprite> m_CoinSprites;
};
