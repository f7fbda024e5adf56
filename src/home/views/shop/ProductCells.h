#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

struct ProductData;

// A row with a cell for each kind of thing that a product holds.
class ProductCells : public Component
{
public:
    void Show(const ProductData& product);
    void SetSpacing(float spacing);
    // Spreads a short row over a card, by how many of the hammer, bomb, undo and rocket it shows.
    void SpreadOverCard(float spacingOfTwo);
    // How many cells are shown, the coins' aside.
    int PropCellCount() const;

protected:
    void Bind(Fields& fields) override;

private:
    bool Shows(PropType kind) const;

    // The kind of each child.
    std::vector<PropType> m_Order;
    // What stands before each count.
    std::string m_Prefix;
};
