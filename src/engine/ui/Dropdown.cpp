/*
 * Shows a chosen option in a label and lets the user pick another from a list. Opening clones the
 * item template once per option and lays a large invisible button beneath the list; clicking an
 * item or that button closes it again. Every change of value goes through SetValue, which keeps it
 * in range, updates the label and then tells listeners.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Dropdown);

namespace
{
// Above whatever else is in the drop-down's own layer.
constexpr int OpenListOrder = 30000;
} // namespace

void Dropdown::Bind(Fields& fields)
{
    Button::Bind(fields);
    fields("options, value, Label, List, Item", m_Options, m_Value, m_Label, m_List, m_ItemTemplate);
}

void Dropdown::OnCreate()
{
    for (Node* part : {m_List.Get(), m_ItemTemplate.Get()})
        if (part)
            part->SetActive(false);
    SetValue(m_Value);
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // Open items hold indexes into the old options, so they must go first.
    Close();
    m_Options = std::move(options);
    SetValue(m_Value);
}

void Dropdown::SetValue(int value)
{
    // With three options, 5 becomes 2. With none, the upper limit is -1, and the outer max brings
    // it back to 0.
    const int kept = std::max(0, std::min(value, static_cast<int>(m_Options.size()) - 1));
    // The new value is stored and shown before the signal, so listeners already see it.
    const bool hasChanged = std::exchange(m_Value, kept) != kept;
    ShowChoice();
    if (hasChanged)
        m_Changed.Raise(kept);
}

void Dropdown::OnPointerClick(const PointerEvent& event)
{
    Open();
    Button::OnPointerClick(event);
}

void Dropdown::Open()
{
    if (IsOpen() || !m_List || !m_ItemTemplate)
        return;
    const SortingLayer layer = EffectiveSorting().m_Layer;
    // One step below the list, the cover takes clicks beside it but not those on its items.
    CoverOutside({layer, OpenListOrder - 1});
    m_List->SetSorting(layer, OpenListOrder);
    m_List->SetActive(true);
    for (int index = 0; index < std::ssize(m_Options); ++index)
        AddItem(index);
    // Lays out the new items before this call returns.
    Layout::RebuildNow(*m_List);
}

void Dropdown::Close()
{
    if (!IsOpen())
        return;
    // The cover joins the items so that one loop removes them all. Both members are emptied before
    // any node is destroyed.
    m_Items.push_back(std::exchange(m_Outside, nullptr));
    for (const Ref<Node>& node : std::exchange(m_Items, {}))
    {
        node->SetActive(false);
        node->DestroyNode();
    }
    m_List->SetActive(false);
}

void Dropdown::ShowChoice()
{
    if (m_Label)
        m_Label->SetText(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::AddItem(int index)
{
    Node& item = Clone(*m_ItemTemplate, m_ItemTemplate->Parent());
    item.SetName(m_Options[index]);
    item.SetActive(true);
    if (Text* label = item.GetComponentInChildren<Text>())
        label->SetText(m_Options[index]);
    if (Node* check = item.Find("Check"))
        check->SetActive(index == m_Value);
    // The index is captured by value, since each item must remember its own after the loop has
    // moved on.
    item.GetOrAddComponent<Button>().OnClick(this, [this, index] {
        Close();
        SetValue(index);
    });
    m_Items.emplace_back(item);
}

void Dropdown::CoverOutside(Sorting sorting)
{
    m_Outside = AddChild("Outside");
    m_Outside->SetSorting(sorting.m_Layer, sorting.m_Order);
    // Twice the canvas covers it from wherever the drop-down stands.
    m_Outside->SetSize(World::Instance().CanvasSize() * 2);
    m_Outside->AddComponent<Button>().OnClick(this, [this] { Close(); });
}
