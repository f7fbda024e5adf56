#pragma once

#include "engine/ui/Axes.h"
#include "engine/ui/Layout.h"

// Where a group puts what does not fill it, as fractions from the bottom left.
struct ChildAlignment
{
    Vec2 m_Fraction{0.5f, 0.5f};
};

// In a layout: "center", "top", "bottom-left" and so on.
bool ParseField(std::string_view text, ChildAlignment& alignment);

// Places the active children of its node, and anchors them to its top left corner. Their scale plays no part.
class LayoutGroup : public LayoutController
{
public:
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing);
    void SetSpacing(float spacing) { SetSpacing({spacing, spacing}); }
    Insets Padding() const { return m_Padding; }
    void SetPadding(Insets padding);
    void SetAlignment(ChildAlignment alignment);

    // What the children and the padding take up.
    Vec2 PreferredSize();

protected:
    struct Item
    {
        Node* m_Node;
        // Tells a new node from an old one at the same address.
        LifeToken m_Life;
        Vec2 m_Size;
        Vec2 m_Pivot;

        bool operator==(const Item&) const = default;
    };

    void Bind(Fields& fields) override;

    virtual Vec2 SizeOf(const Node& child) const = 0;
    virtual Vec2 Measure(std::span<const Item> items) const = 0;
    virtual void Arrange(std::span<const Item> items) const = 0;

    void Invalidate() { m_ArrangedSize.reset(); }
    // The size within the padding.
    Vec2 Room() const;
    // Where something of that length starts in the room: from the left, or down from the top.
    float AlignedStart(Axis axis, float length) const;
    void Place(Node& child, Axis axis, float start, float length) const;
    // The size that a child has, unless its LayoutElement says otherwise.
    static Vec2 OwnSize(const Node& child);

private:
    bool IsStale() override;
    void Apply() override;
    void CollectItems();

    Vec2 m_Spacing;
    Insets m_Padding;
    ChildAlignment m_Alignment;

    std::vector<Item> m_Items;
    std::vector<Item> m_ArrangedItems;
    std::optional<Vec2> m_ArrangedSize;
};
