/*
 * Turns tagged text into one style per character, and back again. Parse decodes the text to code
 * points, offers what stands in angle brackets to OpenTags, and appends everything else with the
 * style that is current at that point. OpenTags keeps a stack of colours, a stack of sizes and a
 * count of underlines, so closing a tag brings back the one around it, and tags of different kinds
 * may overlap. Append is where both arrays grow, which keeps them equally long.
 */
#include "engine/text/Markup.h"

#include "engine/core/Strings.h"

#include <charconv>

namespace
{
constexpr float Percent = 100;
constexpr float LargestSize = 1000;
constexpr int ByteMax = 255;

std::optional<Color> ParseColor(std::string_view text)
{
    if (text == "white" || text == "black")
        return text == "white" ? Colors::White : Colors::Black;
    if (!text.starts_with('#'))
        return std::nullopt;

    // Six digits are made opaque first: "#ff8000" becomes ff8000ff, of which the upper 24 bits are
    // the colour and the low byte, 255 / 255 = 1, the alpha. Requiring eight digits keeps the
    // number within 32 bits, and comparing the end pointer rejects anything that is not
    // hexadecimal.
    std::string digits(text.substr(1));
    if (digits.size() == std::size("RRGGBB") - 1)
        digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != std::size("RRGGBBAA") - 1 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::FromRgb(rgba >> 8).WithAlpha(static_cast<float>(rgba & ByteMax) / ByteMax);
}

// The tags that are open at some point of a text.
class OpenTags
{
public:
    // Takes what stands between "<" and ">"; false if that is no tag.
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));

        // Without "=" the name is the whole tag and the value is empty, as "u" requires.
        const size_t equals = tag.find('=');
        std::string value(equals == std::string_view::npos ? "" : tag.substr(equals + 1));
        std::erase_if(value, [](char each) { return each == '\'' || each == '"'; });
        return Open(tag.substr(0, equals), value);
    }

    Markup::Style Current() const
    {
        // The innermost size replaces the outer ones and is not multiplied with them: 50% inside
        // 50% is still 0.5. Colour and underline are then laid over it.
        Markup::Style style = m_Sizes.empty() ? Markup::Style() : m_Sizes.back();
        if (!m_Colors.empty())
            style.m_Color = m_Colors.back();
        style.m_IsUnderlined = m_Underlines > 0;
        return style;
    }

private:
    bool Open(std::string_view name, std::string_view value)
    {
        if (name == "size")
            return OpenSize(value);
        if (const std::optional<Color> color = ParseColor(value); color && name == "color")
            m_Colors.push_back(*color);
        else if (name == "u" && value.empty())
            ++m_Underlines;
        else
            return false;
        return true;
    }

    bool OpenSize(std::string_view value)
    {
        const bool isRelative = value.ends_with('%');
        const std::optional<float> number = Strings::ParseFloat(value.substr(0, value.size() - (isRelative ? 1 : 0)));
        // Written as a negated range so that a number that is not comparable (NaN) fails too. The
        // limit applies to the number as written, so to percentages as well: "150%" gives a scale
        // of 1.5, "24" a fixed size of 24.
        if (!number || !(*number > 0 && *number <= LargestSize))
            return false;
        m_Sizes.push_back(isRelative ? Markup::Style{.m_Scale = *number / Percent} : Markup::Style{.m_Size = number});
        return true;
    }

    // Takes away the innermost open tag of that kind. With none open it returns false, and Parse
    // keeps the closing tag as text.
    bool Close(std::string_view name)
    {
        if (name == "color" && !m_Colors.empty())
            m_Colors.pop_back();
        else if (name == "size" && !m_Sizes.empty())
            m_Sizes.pop_back();
        else if (name == "u" && m_Underlines > 0)
            --m_Underlines;
        else
            return false;
        return true;
    }

    std::vector<Color> m_Colors;
    std::vector<Markup::Style> m_Sizes;
    int m_Underlines = 0;
};

std::string Tagged(std::string text, const Markup::Style& style)
{
    if (style.m_IsUnderlined)
        text = "<u>" + text + "</u>";
    // A fixed size takes precedence: if a style has both, its scale is not written.
    if (style.m_Size)
        text = Format("<size={0}>{1}</size>", *style.m_Size, text);
    else if (style.m_Scale != 1)
        text = Format("<size={0}%>{1}</size>", style.m_Scale * Percent, text);
    if (const std::optional<Color>& color = style.m_Color)
    {
        // Channels are rounded to the nearest byte: 0.5 * 255 = 127.5 becomes 128, written as 80.
        const auto byte = [](float channel) { return std::lround(channel * ByteMax); };
        text = Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>{4}</color>", byte(color->r), byte(color->g), byte(color->b),
                      byte(color->a), text);
    }
    return text;
}
} // namespace

Markup Markup::Parse(std::string_view text)
{
    const std::u32string source = Strings::DecodeUtf8(text);
    Markup markup;
    OpenTags tags;
    for (size_t i = 0; i < source.size(); ++i)
    {
        // If the tag is refused, only the "<" is appended and the scan goes on right behind it. So
        // in "<<u>" the first bracket stays as text, and the second still opens the underline.
        // Lowering the case makes names and values match in any case.
        const size_t close = source[i] == '<' ? source.find('>', i) : std::u32string::npos;
        if (close != std::u32string::npos &&
            tags.Apply(Strings::ToLower(Strings::EncodeUtf8(source.substr(i + 1, close - i - 1)))))
            i = close;
        else
            markup.Append(source[i], tags.Current());
    }
    return markup;
}

Markup Markup::Plain(std::string_view text)
{
    Markup markup;
    for (const char32_t character : Strings::DecodeUtf8(text))
        markup.Append(character, {});
    return markup;
}

void Markup::Append(char32_t character, const Style& style)
{
    // Dropping it turns "\r\n" into a single break. It must be skipped for both arrays, as they
    // share their indexes.
    if (character == '\r')
        return;
    m_Characters += character == '\t' ? ' ' : character;
    m_Styles.push_back(style);
}

std::string Markup::ToString() const
{
    const auto isBlank = [this](size_t i) { return m_Characters[i] == ' ' || m_Characters[i] == '\n'; };
    std::string text;
    // Cuts the text into runs that are all blank or all not, with one style each. Blanks are
    // written bare and so lose their style: an underlined "a b" becomes "<u>a</u> <u>b</u>".
    for (size_t first = 0, end = 0; first < m_Characters.size(); first = end)
    {
        end = first + 1;
        while (end < m_Characters.size() && isBlank(end) == isBlank(first) && m_Styles[end] == m_Styles[first])
            ++end;
        const std::string piece = Strings::EncodeUtf8(m_Characters.substr(first, end - first));
        text += isBlank(first) ? piece : Tagged(piece, m_Styles[first]);
    }
    return text;
}
