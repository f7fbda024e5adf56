/*
 * Reads from an SVG's text the size, slice borders and pixel size of a sprite, and throws on what
 * could not be baked faithfully. Parse first checks the XML, then walks the whole element tree,
 * and only then reads the root's attributes. The size comes before the borders, because these are
 * checked against it. Every refusal goes through Require, so a caller gets either a complete
 * SvgSource or an exception.
 */
#include "SvgSource.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace
{
constexpr float MaxPixels = 4000;

void Require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

template <class... Floats>
bool ReadNumbers(const char* text, Floats&... numbers)
{
    // The whole text has to be used up: "12px" fails because "px" is left over, and a missing
    // attribute fails because there is no number to read. Blanks at the end are accepted.
    std::istringstream stream(text);
    return (stream >> ... >> numbers) && (stream >> std::ws).eof();
}

// Refuses what would be left out without a word, or would change without the sprite being baked again.
void CheckElements(const pugi::xml_node& element)
{
    Require(element.name() != std::string_view("feDropShadow"),
            "feDropShadow is not drawn; build the shadow from blur, offset and merge");
    for (const char* attribute : {"href", "xlink:href"})
    {
        // An element without the attribute counts as "#", a link inside the picture, and so
        // passes.
        const std::string_view link = element.attribute(attribute).as_string("#");
        Require(link.starts_with('#') || link.starts_with("data:"), "a sprite cannot link to another file");
    }
    for (const pugi::xml_node& child : element.children())
        CheckElements(child);
}

Insets ReadSlices(const pugi::xml_node& root, Vec2 size)
{
    Insets s;
    Require(ReadNumbers(root.attribute("data-slice").as_string("0 0 0 0"), s.left, s.top, s.right, s.bottom),
            "data-slice must be \"left top right bottom\"");
    // Borders may meet but not overlap: in a width of 40, 20 and 20 pass, 20 and 21 do not.
    Require(std::min({s.left, s.top, s.right, s.bottom}) >= 0 && s.left + s.right <= size.x &&
                s.top + s.bottom <= size.y,
            "the borders of data-slice do not fit in the picture");
    return s;
}

int ToPixels(float length)
{
    Require(length <= MaxPixels, "the picture is too large; bake it smaller with data-scale");
    // A side that rounds to 0, such as 0.3, still gets one pixel.
    return std::max(1, static_cast<int>(std::lround(length)));
}
} // namespace

SvgSource SvgSource::Parse(const std::string& text)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    Require(parsed, parsed.description() + (" at byte " + std::to_string(parsed.offset)));
    const pugi::xml_node root = document.document_element();
    CheckElements(root);

    Vec2 size;
    Require(ReadNumbers(root.attribute("width").value(), size.x) &&
                ReadNumbers(root.attribute("height").value(), size.y) && size.x > 0 && size.y > 0,
            "the root needs a width and a height, as plain numbers");
    float scale = 1;
    Require(ReadNumbers(root.attribute("data-scale").as_string("1"), scale) && scale > 0,
            "data-scale must be a number above 0");
    // Size and borders stay in the picture's own units; only the pixels are scaled. A width of 100
    // with a data-scale of 0.5 gives 50 pixels, and m_Size.x remains 100.
    return {size, ReadSlices(root, size), {ToPixels(size.x * scale), ToPixels(size.y * scale)}};
}
