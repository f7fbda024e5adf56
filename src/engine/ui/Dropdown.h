#pragma once

#include "engine/ui/Button.h"

class Text;

// A button that picks one of several texts. Its part "Label" shows the choice. A tap opens its part "List" above all
// else, with a copy of the part "Item" for each option; a "Check" in an item marks the chosen one.
class Dropdown : public Button
{
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    // The index of the chosen option.
    int Value() const { return m_Value; }
    void SetValue(int value);

    bool IsOpen() const { return m_Outside != nullptr; }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    // Also for a change by code.
    Signal<int> m_Changed;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowChoice();
    void AddItem(int index);
    void CoverOutside(Sorting sorting);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Text> m_Label;
    Ref<Node> m_List;
    Ref<Node> m_ItemTemplate;

    std::vector<Ref<Node>> m_Items;
    // Catches the taps beside the open list.
    Ref<Node> m_Outside;
};
