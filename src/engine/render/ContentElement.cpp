/*
 * Reads an XML file into a tree of elements that know their file and line, so that errors can
 * point there. Load() parses the text and the builder copies the tree, after which neither the
 * text nor pugixml's document is needed. Readers take attributes out one by one, and
 * CheckAllTaken(), called after them, reports what is left.
 */
#include "engine/render/ContentElement.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <pugixml.hpp>

class ContentElementBuilder
{
public:
    ContentElementBuilder(std::string_view file, std::string_view text) : m_File(file), m_Text(text) {}

    // Offsets must be asked for in rising order.
    int LineAt(ptrdiff_t offset)
    {
        // Counts on from where the last call stopped, so the text is scanned at most once. An
        // offset past the end gives the last line.
        for (; m_Offset < std::min(offset, std::ssize(m_Text)); ++m_Offset)
            m_Line += m_Text[m_Offset] == '\n' ? 1 : 0;
        return m_Line;
    }

    ContentElement Build(pugi::xml_node node)
    {
        ContentElement element;
        element.m_File = m_File;
        // Asked for before the children are built, which keeps the offsets rising.
        element.m_Line = LineAt(node.offset_debug());
        element.m_Tag = node.name();
        for (const pugi::xml_attribute attribute : node.attributes())
            element.m_Attributes.push_back({attribute.name(), attribute.value()});
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.m_Children.push_back(Build(child));
        return element;
    }

private:
    std::string_view m_File;
    std::string_view m_Text;
    ptrdiff_t m_Offset = 0;
    int m_Line = 1;
};

std::optional<ContentElement> ContentElement::Load(const std::string& file)
{
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text)
    {
        Log::ContentError(file, "the file is missing");
        return std::nullopt;
    }
    ContentElementBuilder builder(file, *text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text->c_str()); !result)
    {
        // The builder has counted no lines yet, so the parser's offset may lie anywhere.
        Log::ContentError(file, Format("line {0}: {1}", builder.LineAt(result.offset), result.description()));
        return std::nullopt;
    }
    return builder.Build(document.document_element());
}

std::vector<std::string> ContentElement::NamesIn(std::string_view folder)
{
    constexpr std::string_view Extension = ".xml";
    std::vector<std::string> names;
    // In the folder "rigs", "rigs/enemy/bat.xml" becomes "enemy/bat". The 1 skips the slash, so
    // the folder must be given without one at its end.
    for (const std::string& file : Resources::List(folder))
        if (file.ends_with(Extension))
            names.push_back(file.substr(0, file.size() - Extension.size()).substr(folder.size() + 1));
    return names;
}

std::optional<std::string> ContentElement::Take(std::string_view name)
{
    // Removing the attribute is what marks it as read for CheckAllTaken().
    const auto found = std::ranges::find(m_Attributes, name, &Attribute::m_Name);
    if (found == m_Attributes.end())
        return std::nullopt;
    std::string value = std::move(found->m_Value);
    m_Attributes.erase(found);
    return value;
}

std::vector<ContentElement::Attribute> ContentElement::TakeRest()
{
    // Leaves the list empty, so CheckAllTaken() has nothing to report for this element itself.
    return std::exchange(m_Attributes, {});
}

void ContentElement::CheckAllTaken() const
{
    for (const Attribute& attribute : m_Attributes)
        Fail(Format("<{0}> takes no \"{1}\"", m_Tag, attribute.m_Name));
    for (const ContentElement& child : m_Children)
        child.CheckAllTaken();
}

void ContentElement::Fail(std::string_view message) const
{
    Log::ContentError(m_File, Format("line {0}: {1}", m_Line, message));
}

void ContentElement::FailAt(std::string_view name, std::string_view text) const
{
    Fail(Format("cannot read {0}=\"{1}\"", name, text));
}
