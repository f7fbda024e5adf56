#pragma once

#include "engine/render/Keyframes.h"

// An element of a rig or particle file. What is malformed, or is never read, is a content error at its line.
class ContentElement
{
public:
    struct Attribute
    {
        std::string m_Name;
        std::string m_Value;
    };

    // The root of a file among the resources; nothing, and a content error, if it is missing or not XML.
    static std::optional<ContentElement> Load(const std::string& file);
    // The XML files in and below a folder of the resources, without the folder and the extension.
    static std::vector<std::string> NamesIn(std::string_view folder);

    const std::string& Tag() const { return m_Tag; }
    std::vector<ContentElement>& Children() { return m_Children; }

    // Leaves `value` as it is if there is no such attribute.
    template <class T>
    void Read(std::string_view name, T& value)
    {
        if (const std::optional<std::string> text = Take(name); text && !ParseField(*text, value))
            FailAt(name, *text);
    }
    std::optional<std::string> Take(std::string_view name);
    std::vector<Attribute> TakeRest();
    // Reports the attributes here and below that have not been taken.
    void CheckAllTaken() const;

    void Fail(std::string_view message) const;
    void FailAt(std::string_view name, std::string_view text) const;

private:
    friend class ContentElementBuilder;

    std::string m_File;
    int m_Line = 0;
    std::string m_Tag;
    std::vector<Attribute> m_Attributes;
    std::vector<ContentElement> m_Children;
};
