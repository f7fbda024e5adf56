/*
 * Loads designers' text files, cuts them into paragraphs of trimmed lines, and gives each line its
 * place so that a later complaint can point to it.
 */
#include "SourceFile.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <stdexcept>

void SourceLine::Fail(const std::string& reason) const
{
    throw std::runtime_error(Format("{0}: error: {1}", m_Place, reason));
}

std::string ReadSource(const std::string& path)
{
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        SourceLine{"", path}.Fail("the file cannot be read");
    return *text;
}

std::vector<Paragraph> ReadParagraphs(const std::string& path)
{
    // One paragraph exists from the start, so back() is valid on the first line.
    std::vector<Paragraph> paragraphs(1);
    int number = 0;
    for (const std::string& line : Strings::Split(ReadSource(path), '\n'))
    {
        ++number;
        // The raw line is tested, before its comment is cut off. A line with only a comment thus
        // adds nothing, yet does not end the paragraph.
        if (Strings::IsBlank(line))
            paragraphs.emplace_back();
        else if (const std::string text = Strings::Trim(line.substr(0, line.find("//"))); !text.empty())
            paragraphs.back().push_back({text, Format("{0}:{1}", path, number)});
    }
    std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.empty(); });
    return paragraphs;
}
