/*
 * Turns the text attributes that belong to an element's node, not to its components, into calls on
 * that node. ApplyNodeAttributes sets the rectangle first and the group settings after it. Values
 * pass through Read, which complains about text it cannot parse and then gives nothing, so a bad
 * value is handled like an absent one. IsNodeAttribute answers from a fixed list, and a name read
 * here but missing there would be taken for a component's attribute.
 */
#include "engine/scene/layout/NodeAttributes.h"

#include "engine/scene/Fields.h"
#include "engine/scene/layout/Blueprint.h"
#include "engine/ui/Image.h"

namespace
{
constexpr std::string_view AttributeNames[] = {"name",   "class",        "anchor", "pivot",  "pos",      "size",
                                               "fill",   "fill-x",       "fill-y", "scale",  "rotation", "flip",
                                               "active", "interactable", "alpha",  "blocks", "layer",    "order"};

// Fractions of the parent's rectangle with y growing upwards, so "top" is y = 1.
constexpr std::pair<std::string_view, Vec2> NamedPlaces[] = {
    {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
    {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};

using ::ParseField;

// An anchor or a pivot: a word, a point, or two corners.
struct Place
{
    Vec2 m_Min;
    Vec2 m_Max;
};

bool ParseField(std::string_view text, Place& place)
{
    for (const auto& [name, point] : NamedPlaces)
    {
        if (text == name)
        {
            place = {point, point};
            return true;
        }
    }
    // Insets only carries four numbers here: left and top make the first corner, right and bottom
    // the second.
    Insets numbers;
    const bool isRead = ParseField(text, numbers);
    place = {{numbers.left, numbers.top}, {numbers.right, numbers.bottom}};
    return isRead;
}

template <class T>
std::optional<T> Read(const Blueprint& element, std::string_view name)
{
    const std::string* text = element.Find(name);
    if (!text)
        return std::nullopt;
    if (T value{}; ParseField(*text, value))
        return value;
    element.Complain("cannot read " + std::string(name) + "=\"" + *text + "\"");
    return std::nullopt;
}

// Pins one axis to both edges of the parent and keeps the other. All four vectors are read before
// the first setter runs, so the kept axis gets its old offsets back whatever SetAnchors does to
// them. Insets of 10 and 20 become offsets of 10 and -20.
void StretchAlong(Node& node, float Vec2::*axis, float lowInset, float highInset)
{
    Vec2 anchorMin = node.AnchorMin(), anchorMax = node.AnchorMax();
    Vec2 offsetMin = node.OffsetMin(), offsetMax = node.OffsetMax();
    anchorMin.*axis = 0;
    anchorMax.*axis = 1;
    offsetMin.*axis = lowInset;
    offsetMax.*axis = -highInset;
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsetMin(offsetMin);
    node.SetOffsetMax(offsetMax);
}

void ApplyRectangle(const Blueprint& element, Node& node)
{
    if (element.m_Tag == "Scene" || element.m_Tag == "Dialog")
        node.Stretch();
    if (const auto anchor = Read<Place>(element, "anchor"))
        node.SetAnchors(anchor->m_Min, anchor->m_Max);
    // A pivot is one point, so a second corner is ignored.
    if (const auto pivot = Read<Place>(element, "pivot"))
        node.SetPivot(pivot->m_Min);

    // The picture's own size counts only while the anchors are a single point and no "fill" is
    // given; otherwise it would work against the stretching.
    const Image* image = node.GetComponent<Image>();
    if (const auto size = Read<Vec2>(element, "size"))
        node.SetSizeDelta(*size);
    else if (image && node.AnchorMin() == node.AnchorMax() && !element.Find("fill"))
        node.SetSizeDelta(image->PreferredSize());

    const Vec2 position = Read<Vec2>(element, "pos").value_or(Vec2{});
    if (const auto insets = Read<Insets>(element, "fill"))
        node.Stretch(*insets);
    if (const auto insets = Read<Vec2>(element, "fill-x"))
        StretchAlong(node, &Vec2::x, insets->x, insets->y);
    // The first number is the inset from the top: 8 and 20 give a lower offset of 20 and an upper
    // one of -8.
    if (const auto insets = Read<Vec2>(element, "fill-y"))
        StretchAlong(node, &Vec2::y, insets->y, insets->x);
    // Added last and to the position the node has by now, so "pos" shifts a filled rectangle
    // instead of undoing it.
    node.SetAnchoredPosition(node.AnchoredPosition() + position);

    node.SetScale(Read<Vec2>(element, "scale").value_or(Vec2{1, 1}));
    node.SetRotation(Read<float>(element, "rotation").value_or(0));
    node.SetFlip(Read<float>(element, "flip").value_or(0));
}

void ApplyGroup(const Blueprint& element, Node& node)
{
    // The node's parent is not active yet, so this runs no hook.
    node.SetActive(Read<bool>(element, "active").value_or(true));
    node.SetAlpha(Read<float>(element, "alpha").value_or(1));
    node.SetInteractable(Read<bool>(element, "interactable").value_or(true));
    node.SetBlocksPointer(Read<bool>(element, "blocks").value_or(true));
    // Layer and order have no default: without the attribute the node keeps the sorting it has.
    if (const auto layer = Read<SortingLayer>(element, "layer"))
        node.SetSorting(*layer);
    if (const auto order = Read<int>(element, "order"))
        node.SetSortingOrder(*order);
}
} // namespace

bool IsNodeAttribute(std::string_view name)
{
    return std::ranges::find(AttributeNames, name) != std::end(AttributeNames);
}

void ApplyNodeAttributes(const Blueprint& element, Node& node)
{
    ApplyRectangle(element, node);
    ApplyGroup(element, node);
}
