#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// A text with its tags taken out and turned into a style for each character. What is not a known tag stays as text.
struct Markup
{
    struct Style
    {
        // The size is the label's times m_Scale, unless m_Size gives it in canvas units.
        float SizeFor(float fontSize) const { return m_Size.value_or(fontSize) * m_Scale; }
        bool operator==(const Style&) const = default;

        std::optional<Color> m_Color;
        std::optional<float> m_Size;
        float m_Scale = 1;
        bool m_IsUnderlined = false;
    };

    static Markup Parse(std::string_view text);
    static Markup Plain(std::string_view text);

    void Append(char32_t character, const Style& style);
    // With tags again. No tag spans a blank, so the words can be moved about.
    std::string ToString() const;

    std::u32string m_Characters;
    std::vector<Style> m_Styles;
};
