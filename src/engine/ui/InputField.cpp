#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(InputField);

namespace
{
constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

class CaretBar : public Graphic
{
public:
    void Draw(Painter& painter) override { painter.FillRect(painter.Area(), GetColor()); }
};

Ref<InputField>& FocusHolder()
{
    return Global<Ref<InputField>>();
}
} // namespace

InputField* InputField::Focused()
{
    return FocusHolder();
}

void InputField::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("Value, limit", m_Label, m_Limit);
    fields.Optional("Placeholder", m_Placeholder);
}

void InputField::OnCreate()
{
    if (!m_Label)
        m_Label = AddChild("Value").AddComponent<Text>();
    m_Label->SetRichText(false);
    m_Label->SetWrap(false);
    ShowValue();
}

void InputField::OnUpdate()
{
    if (!HasFocus())
        return;

    const bool isTappedAway =
        Pointer::WasPressedThisFrame() && Pointer::ClickTargetAt(Pointer::Position()).m_Node != &GetNode();
    if (isTappedAway || !IsInteractable())
        Unfocus();
    else
        PlaceCaret();
}

void InputField::OnDisable()
{
    if (HasFocus())
        ReleaseKeyboard();
}

std::string InputField::GetText() const
{
    return Strings::EncodeUtf8(m_Value);
}

void InputField::SetText(std::string_view text)
{
    Replace(0, Length(), text);
}

void InputField::Focus()
{
    if (HasFocus() || !IsLive())
        return;
    if (InputField* other = Focused())
        other->Unfocus();

    FocusHolder() = this;
    m_CaretMark = m_Label->AddChild("Caret");
    m_CaretMark->AddComponent<CaretBar>().SetColor(m_Label->GetColor());
    MoveCaret(Length());
}

void InputField::Unfocus()
{
    if (!HasFocus())
        return;
    ReleaseKeyboard();
    m_EditEnded.Raise(GetText());
}

void InputField::ReleaseKeyboard()
{
    FocusHolder() = nullptr;
    if (m_CaretMark)
        m_CaretMark->DestroyNode();
    m_CaretMark = nullptr;
}

void InputField::Type(std::string_view utf8)
{
    Replace(m_Caret, m_Caret, utf8);
}

void InputField::Press(Key key)
{
    switch (key)
    {
    case Key::Backspace: Replace(Step(-1), m_Caret, ""); break;
    case Key::Delete: Replace(m_Caret, Step(1), ""); break;
    case Key::Left: MoveCaret(StepOnScreen(-1)); break;
    case Key::Right: MoveCaret(StepOnScreen(1)); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(Length()); break;
    case Key::Escape: Unfocus(); break;
    case Key::Enter:
        Unfocus();
        m_Submitted.Raise(GetText());
        break;
    }
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    Focus();
    const std::vector<bool> starts = Unicode::LetterStarts(m_Value);
    const float x = event.PositionIn(*m_Label).x;
    const int lastShown = m_FirstShown + std::ssize(m_Label->Layout().m_Places);
    int nearest = lastShown;
    for (int position = m_FirstShown; position < lastShown; ++position)
        if (starts[position] && std::abs(CaretX(position) - x) < std::abs(CaretX(nearest) - x))
            nearest = position;
    MoveCaret(nearest);
}

int InputField::Step(int direction) const
{
    const std::vector<bool> starts = Unicode::LetterStarts(m_Value);
    int position = m_Caret + direction;
    while (position > 0 && position < Length() && !starts[position])
        position += direction;
    return std::clamp(position, 0, Length());
}

int InputField::StepOnScreen(int direction) const
{
    return Step(Unicode::DirectionsOf(m_Value, false).m_IsRightToLeft ? -direction : direction);
}

void InputField::Replace(int first, int end, std::string_view utf8)
{
    std::u32string added = Strings::DecodeUtf8(utf8);
    std::erase_if(added, Unicode::IsControl);
    added = added.substr(0, std::max(0, m_Limit - Length() + end - first));

    const std::u32string before = m_Value;
    m_Value.replace(first, end - first, added);
    MoveCaret(first + std::ssize(added));
    if (m_Value != before)
        m_Changed.Raise(GetText());
}

void InputField::MoveCaret(int position)
{
    m_Caret = position;
    m_BlinkStart = Clock::Time();
    if (m_Label)
        ShowValue();
    if (m_CaretMark)
        PlaceCaret();
}

// As much as fits, and always the caret.
void InputField::ShowValue()
{
    const auto fits = [this](int first, int end) {
        m_Label->SetText(Strings::EncodeUtf8(m_Value.substr(first, end - first)));
        return m_Label->Layout().m_Lines.front().m_Box.Size().x <= m_Label->Width() + CaretWidth;
    };

    m_FirstShown = fits(0, Length()) ? 0 : std::min(m_FirstShown, std::max(0, m_Caret - 1));
    for (int end = Length(); !fits(m_FirstShown, end) && m_FirstShown < end;)
    {
        if (end > m_Caret)
            --end;
        else
            ++m_FirstShown;
    }
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Value.empty());
}

float InputField::CaretX(int position) const
{
    const TextLayout& layout = m_Label->Layout();
    if (layout.m_Places.empty())
        return layout.m_Lines.front().m_Box.min.x;

    // After the character before it; at the very start, before the first.
    const int shown = std::clamp<int>(position - m_FirstShown, 0, std::ssize(layout.m_Places));
    const auto& [box, isRightToLeft] = layout.m_Places[std::max(0, shown - 1)];
    return isRightToLeft == (shown == 0) ? box.max.x : box.min.x;
}

void InputField::PlaceCaret()
{
    const TextLayout& layout = m_Label->Layout();
    m_CaretMark->SetSize({CaretWidth, layout.m_FontSize});
    m_CaretMark->SetLocalPosition({CaretX(m_Caret), layout.m_Lines.front().m_Box.Centre().y});
    m_CaretMark->SetActive(std::fmod(Clock::Time() - m_BlinkStart, BlinkSeconds) < BlinkSeconds / 2);
}
