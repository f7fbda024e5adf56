#pragma once

#include <string_view>

enum class Key
{
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
    Escape,
};

// Hands what the player types to the input field that has the focus.
class Keyboard
{
public:
    static void Type(std::string_view utf8);
    static void Press(Key key);
    // A field has the focus, so the host should take text input.
    static bool IsWanted();
};
