#pragma once

#include <string>
#include <string_view>
#include <vector>

// An element of a layout, with its templates, repeats and styles resolved.
struct Blueprint
{
    struct Attribute
    {
        std::string m_Name;
        std::string m_Value;
    };

    // The same text for every element of a file, kept for the whole run, so that elements copy it for nothing.
    static std::string_view FileName(std::string_view file);

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    void Erase(std::string_view name);
    // Reports a content error that names the file and the element.
    void Complain(const std::string& message) const;

    // From FileName().
    std::string_view m_File;
    std::string m_Tag;
    std::vector<Attribute> m_Attributes;
    std::vector<Blueprint> m_Children;
};
