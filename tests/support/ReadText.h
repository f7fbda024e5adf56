#pragma once

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

// The label's lines without tags, each in the order in which its characters are stored.
inline std::vector<std::string> LinesOf(const Text& label)
{
    const TextLayout& layout = label.Layout();
    std::vector<std::string> lines;
    lines.reserve(layout.m_Lines.size());
    for (const TextLayout::Line& line : layout.m_Lines)
        lines.push_back(Strings::EncodeUtf8(layout.m_Characters.substr(line.m_First, line.m_End - line.m_First)));
    return lines;
}

// The label's characters as they stand on screen, from left to right and line after line.
inline std::u32string OnScreen(const Text& label)
{
    const TextLayout& layout = label.Layout();
    std::u32string shown;
    for (const TextLayout::Line& line : layout.m_Lines)
    {
        std::vector<std::pair<float, char32_t>> row;
        for (int i = line.m_First; i < line.m_End; ++i)
            row.emplace_back(layout.m_Places[i].m_Box.Centre().x, layout.m_Characters[i]);
        std::ranges::sort(row);
        for (const auto& [x, character] : row)
            shown += character;
    }
    return shown;
}
