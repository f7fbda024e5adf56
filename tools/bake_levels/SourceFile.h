#pragma once

#include <string>
#include <vector>

// A line of a designer's file, without its comment and the blanks around it.
struct SourceLine
{
    std::string m_Text;
    // "file:line".
    std::string m_Place;

    // Stops the bake.
    [[noreturn]] void Fail(const std::string& reason) const;
};

// Lines with no empty one between them.
using Paragraph = std::vector<SourceLine>;

std::string ReadSource(const std::string& path);
// Comments start with "//".
std::vector<Paragraph> ReadParagraphs(const std::string& path);
