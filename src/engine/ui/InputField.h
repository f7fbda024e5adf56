#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerHandler.h"

class Text;

// One line of editable text in any script. A tap gives it the keyboard, and a tap elsewhere takes that away.
// It shows its text in the label "Value" below it, and the optional node "Placeholder" while it is empty.
class InputField : public Component, public PointerHandler
{
public:
    static constexpr int DefaultLimit = 200;

    // Null while no field has the keyboard.
    static InputField* Focused();

    std::string GetText() const;
    // Raises m_Changed if that is a change.
    void SetText(std::string_view text);

    bool HasFocus() const { return Focused() == this; }
    void Focus();
    void Unfocus();
    void Type(std::string_view utf8);
    void Press(Key key);

    PointerKind Handles() const override { return PointerKind::Click; }
    void OnPointerClick(const PointerEvent& event) override;

    Signal<const std::string&> m_Changed;
    // On Enter, after m_EditEnded.
    Signal<const std::string&> m_Submitted;
    // Whenever the player leaves the field.
    Signal<const std::string&> m_EditEnded;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    int Length() const { return static_cast<int>(m_Value.size()); }
    // The nearest place between two letters on one side of the caret.
    int Step(int direction) const;
    int StepOnScreen(int direction) const;
    void Replace(int first, int end, std::string_view utf8);
    void MoveCaret(int position);
    void ShowValue();
    float CaretX(int position) const;
    void PlaceCaret();
    void ReleaseKeyboard();

    Ref<Text> m_Label;
    Ref<Node> m_Placeholder;
    int m_Limit = DefaultLimit;

    std::u32string m_Value;
    int m_Caret = 0;
    // A text that is too long for the label shows from here on.
    int m_FirstShown = 0;
    Ref<Node> m_CaretMark;
    double m_BlinkStart = 0;
};
