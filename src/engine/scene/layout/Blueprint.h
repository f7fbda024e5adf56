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

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    void Erase(std::string_view name);
    // Reports a content error that names the file and the element.
    void Complain(const std::string& message) const;

    std::string m_File;
    std::string m_Tag;
    std::vector<Attribute> m_Attributes;
    std::vector<Blueprint> m_Children;
};
