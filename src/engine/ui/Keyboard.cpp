/*
 * Passes typed text and keys on to the input field that has the focus, and drops them without one.
 */
#include "engine/ui/Keyboard.h"

#include "engine/ui/InputField.h"

void Keyboard::Type(std::string_view utf8)
{
    if (InputField* field = InputField::Focused())
        field->Type(utf8);
}

void Keyboard::Press(Key key)
{
    if (InputField* field = InputField::Focused())
        field->Press(key);
}

bool Keyboard::IsWanted()
{
    return InputField::Focused() != nullptr;
}
