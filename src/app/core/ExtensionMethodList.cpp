/*
 * Compares, sorts and measures UTF-8 texts by the UTF-16 units they would take up. Each text is
 * converted first, so a character outside the basic plane counts as two. Sorting relies on
 * Compare, and its two directions differ only in the sign they look for.
 */
#include "app/core/ExtensionMethodList.h"

#include "engine/core/Strings.h"

namespace
{
std::u16string ToUtf16(std::string_view text)
{
    constexpr char32_t FirstPairedCode = 0x10000;
    constexpr char16_t HighSurrogate = 0xD800;
    constexpr char16_t LowSurrogate = 0xDC00;
    constexpr char32_t SurrogateCount = 0x400;

    std::u16string units;
    for (const char32_t code : Strings::DecodeUtf8(text))
    {
        if (code < FirstPairedCode)
        {
            units += static_cast<char16_t>(code);
            continue;
        }
        // For example, U+1F600 leaves 0xF600 after the subtraction; divided by 0x400 that is 0x3D
        // with 0x200 left over, giving the pair D83D DE00.
        units += static_cast<char16_t>(HighSurrogate + (code - FirstPairedCode) / SurrogateCount);
        units += static_cast<char16_t>(LowSurrogate + (code - FirstPairedCode) % SurrogateCount);
    }
    return units;
}
} // namespace

int ExtensionMethodList::Compare(std::string_view left, std::string_view right)
{
    const std::u16string a = ToUtf16(left);
    const std::u16string b = ToUtf16(right);
    // Length decides first, so "9" comes before "10"; leading zeros count as length, so "010"
    // comes after "99".
    const auto order = a.size() != b.size() ? a.size() <=> b.size() : a <=> b;
    return (order > 0) - (order < 0);
}

void ExtensionMethodList::Sort(std::vector<std::string>& texts, bool isForward)
{
    std::ranges::sort(texts, [isForward](const std::string& left, const std::string& right) {
        // Equal texts yield false in both directions, as the sort requires of its comparison.
        return Compare(left, right) == (isForward ? -1 : 1);
    });
}

int ExtensionMethodList::Total(const std::vector<std::string>& texts, bool addSpace)
{
    return static_cast<int>(ToUtf16(Strings::Join(texts, addSpace ? " " : "")).size());
}
