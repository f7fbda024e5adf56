/*
 * Turns XML layouts into Blueprint trees and keeps them by path. The constructor gathers the
 * shared templates and styles that later loads draw on. Load reads a file once; LoadText parses
 * it, takes out its local templates, expands the rest and applies styles last. Expand is the hub:
 * it resolves one element against the parameters in the Context, then hands a Repeat or a Use to
 * its own method, which comes back to Expand for the children. Content errors are logged, and the
 * element at fault is mostly dropped.
 */
#include "engine/scene/layout/LayoutLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace
{
// Deeper than this, a template or a style must be using itself.
constexpr int MaxDepth = 32;

// `file` is from Blueprint::FileName().
Blueprint FromXml(const pugi::xml_node& node, std::string_view file)
{
    Blueprint element{file, node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.m_Attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : node.children())
    {
        // By default pugixml leaves out comments and blank text, so what is not an element here is
        // real text.
        if (child.type() == pugi::node_element)
            element.m_Children.push_back(FromXml(child, file));
        else
            element.Complain("holds stray text");
    }
    return element;
}

// The elements at the top of a file.
std::vector<Blueprint> Parse(std::string_view xml, const std::string& file)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // The document node has no tag of its own; only its children are wanted.
    if (result)
        return FromXml(document, Blueprint::FileName(file)).m_Children;

    const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
    Log::ContentError(file, Format("line {0}: {1}", line, result.description()));
    return {};
}

// Moves the definitions of one kind out of a list of elements, or of the elements that wrap them.
void TakeDefinitions(std::vector<Blueprint>& elements, std::string_view tag, auto& definitions)
{
    for (Blueprint& element : elements)
    {
        const std::string* name = element.Find("name");
        // Of two definitions with one name the first stays; the second is reported and still
        // removed below.
        if (element.m_Tag != tag)
            TakeDefinitions(element.m_Children, tag, definitions);
        else if (!name || !definitions.emplace(*name, element).second)
            element.Complain("needs a name of its own");
    }
    std::erase_if(elements, [tag](const Blueprint& each) { return each.m_Tag == tag; });
}

void ReadDefinitions(const std::string& file, std::string_view tag, auto& definitions)
{
    if (const std::optional<std::string> xml = Resources::ReadText(file))
    {
        std::vector<Blueprint> elements = Parse(*xml, file);
        TakeDefinitions(elements, tag, definitions);
    }
}

bool IsTrue(std::string_view value)
{
    return !value.empty() && value != "false" && value != "0";
}

// The element without its children, with its parameters filled in; nothing if its condition drops it.
std::optional<Blueprint> Resolve(const Blueprint& source, const Parameters& parameters)
{
    Blueprint element{source.m_File, source.m_Tag};
    for (const auto& [name, text] : source.m_Attributes)
    {
        // An attribute that had text but resolves to an empty value is left out, as if it were not
        // written; one written empty stays.
        const std::optional<std::string> value = Substitute(text, parameters);
        if (!value)
            source.Complain("cannot resolve \"" + text + "\"");
        else if (name == "if" || name == "unless")
        {
            // For the value "0", an "if" compares false with true and drops the element, while an
            // "unless" compares false with false and keeps it.
            if (IsTrue(*value) != (name == "if"))
                return std::nullopt;
        }
        else if (!value->empty() || text.empty())
            element.m_Attributes.push_back({name, *value});
    }
    return element;
}

void MoveAppend(std::vector<Blueprint>& from, std::vector<Blueprint>& to)
{
    std::ranges::move(from, std::back_inserter(to));
    from.clear();
}

// Lays what is left of a Use over the element that it stands for.
void Override(Blueprint& root, Blueprint& use)
{
    if (use.Find("size"))
        root.Erase("fill");
    for (auto& [name, value] : use.m_Attributes)
    {
        // Classes add up, "a" and "b" to "a b"; any other value replaces the root's.
        const std::string* classes = name == "class" ? root.Find(name) : nullptr;
        root.Set(name, classes ? *classes + ' ' + value : value);
    }
    root.m_File = use.m_File;
    // Empty if a Slot has taken them; otherwise they follow the root's own children.
    MoveAppend(use.m_Children, root.m_Children);
}

std::optional<std::string> TakeAttribute(Blueprint& element, std::string_view name)
{
    const std::string* found = element.Find(name);
    // Copied before Erase, which ends the string that found points to.
    std::optional<std::string> value = found ? std::optional(*found) : std::nullopt;
    element.Erase(name);
    return value;
}
} // namespace

std::string LayoutLibrary::FileOf(std::string_view path)
{
    return Format("layouts/{0}.xml", path);
}

LayoutLibrary::LayoutLibrary()
{
    for (const std::string& file : Resources::List("layouts/templates"))
        ReadDefinitions(file, "Template", m_Templates);
    ReadDefinitions(FileOf("styles"), "Style", m_Styles);
}

const Blueprint* LayoutLibrary::Load(std::string_view path)
{
    // Listed before it is read, so that a layout which embeds itself finds nothing.
    const auto [entry, isNew] = m_Layouts.emplace(path, std::nullopt);
    if (isNew)
    {
        const std::string file = FileOf(path);
        if (const std::optional<std::string> xml = Resources::ReadText(file))
            entry->second = LoadText(*xml, file);
        else
            Log::ContentError(file, "there is no such layout");
    }
    // A failure stays listed too, so it is reported once and gives null from then on.
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Blueprint> LayoutLibrary::LoadText(std::string_view xml, const std::string& file)
{
    std::vector<Blueprint> elements = Parse(xml, file);
    Definitions localTemplates;
    // Taken out before expanding, so a template may stand after its use.
    TakeDefinitions(elements, "Template", localTemplates);

    std::vector<Blueprint> roots;
    for (const Blueprint& element : elements)
        Expand(element, {.m_LocalTemplates = &localTemplates}, roots);
    if (roots.size() != 1)
    {
        Log::ContentError(file, "a layout needs exactly one root");
        return std::nullopt;
    }
    // Comes last, so that style names may come from parameters and styles fill only what the Use
    // left unset.
    ApplyStyles(roots.front());
    return std::move(roots.front());
}

void LayoutLibrary::Expand(const Blueprint& source, const Context& context, std::vector<Blueprint>& output)
{
    std::optional<Blueprint> element = Resolve(source, context.m_Parameters);
    if (!element)
        return;
    // The source goes along because its children are still unresolved, and each round must fill
    // them in anew.
    if (element->m_Tag == "Repeat")
        return ExpandRepeat(*element, source, context, output);
    // Outside a template there is no content, and a Slot stays as an ordinary element. The first
    // Slot gets everything, because moving empties the list.
    if (element->m_Tag == "Slot" && context.m_SlotContent)
        return MoveAppend(*context.m_SlotContent, output);

    // The children of a Use are expanded here, with the caller's parameters, before the template
    // receives them.
    element->m_Children = ExpandChildren(source, context);
    if (element->m_Tag == "Use")
        element = ExpandUse(std::move(*element), context);
    if (element)
        output.push_back(std::move(*element));
}

std::vector<Blueprint> LayoutLibrary::ExpandChildren(const Blueprint& source, const Context& context)
{
    std::vector<Blueprint> children;
    for (const Blueprint& child : source.m_Children)
        Expand(child, context, children);
    return children;
}

// The context is a copy, so the counter is gone after the repeat.
void LayoutLibrary::ExpandRepeat(const Blueprint& repeat, const Blueprint& source, Context context,
                                 std::vector<Blueprint>& output)
{
    const std::string* countText = repeat.Find("count");
    const std::optional<int> count = countText ? Strings::ParseInt(*countText) : std::nullopt;
    if (!count)
        return repeat.Complain("needs a count");

    const std::string* counter = repeat.Find("as");
    for (int i = 0; i < *count; ++i)
    {
        // A count of 2 with "n" as the counter makes the children once with n at 0 and once with n
        // at 1. Zero or less makes none.
        context.m_Parameters[counter ? *counter : "i"] = Strings::ToString(i);
        for (const Blueprint& child : source.m_Children)
            Expand(child, context, output);
    }
}

std::optional<Blueprint> LayoutLibrary::ExpandUse(Blueprint use, const Context& context)
{
    std::optional<Blueprint> root;
    if (const std::optional<std::string> name = TakeAttribute(use, "template"))
        root = ExpandTemplate(use, *name, context);
    else if (const std::optional<std::string> path = TakeAttribute(use, "layout"))
    {
        // Override changes the root, so it works on a copy and the kept layout stays as it was.
        if (const Blueprint* layout = Load(*path))
            root = *layout;
    }
    else
        use.Complain("needs a template or a layout");

    // Without a root, the Use vanishes from the output along with its children.
    if (root)
        Override(*root, use);
    return root;
}

std::optional<Blueprint> LayoutLibrary::ExpandTemplate(Blueprint& use, const std::string& name, const Context& context)
{
    // A template of the layout itself hides a shared one of the same name.
    const Definitions& definitions = context.m_LocalTemplates->contains(name) ? *context.m_LocalTemplates : m_Templates;
    const auto found = definitions.find(name);
    if (found == definitions.end() || m_Depth >= MaxDepth)
    {
        use.Complain(Format("the template \"{0}\" {1}", name, m_Depth < MaxDepth ? "does not exist" : "uses itself"));
        return std::nullopt;
    }

    // Starts with none of the caller's parameters; a template must declare what it wants passed
    // in.
    Context inner{.m_LocalTemplates = context.m_LocalTemplates, .m_SlotContent = &use.m_Children};
    for (const auto& [parameter, fallback] : found->second.m_Attributes)
    {
        if (parameter == "name")
            continue;
        // A fallback may use parameters declared before it; if it cannot be resolved, its raw text
        // stands.
        const std::string resolvedFallback = Substitute(fallback, inner.m_Parameters).value_or(fallback);
        // Taken off the Use, so that Override lays only the remaining attributes over the root.
        inner.m_Parameters[parameter] = TakeAttribute(use, parameter).value_or(resolvedFallback);
    }

    // Counts nesting, not uses: ten in a row see the same depth, while a template that reaches
    // itself climbs to 32 and stops.
    ++m_Depth;
    std::vector<Blueprint> roots = ExpandChildren(found->second, inner);
    --m_Depth;
    if (roots.size() == 1)
        return std::move(roots.front());
    found->second.Complain("must make exactly one element");
    return std::nullopt;
}

void LayoutLibrary::ApplyStyles(Blueprint& element)
{
    // A later style goes before an earlier one, and a style before those that it names itself.
    const auto stylesOf = [](const std::string& names) { return Strings::Split(names, ' ', Strings::Empties::Drop); };
    std::vector<std::string> pending = stylesOf(TakeAttribute(element, "style").value_or(""));
    // The cap also ends styles that name each other.
    for (int applied = 0; !pending.empty() && applied < MaxDepth; ++applied)
    {
        const auto style = m_Styles.find(pending.back());
        if (style == m_Styles.end())
            return element.Complain("the style \"" + pending.back() + "\" does not exist");
        pending.pop_back();

        for (const Blueprint::Attribute& attribute : style->second.m_Attributes)
        {
            // For "a b", b is applied first; if b names c, the order is b, c, a. Each fills only
            // what is still unset, so the element's own attributes win.
            if (attribute.m_Name == "style")
                std::ranges::copy(stylesOf(attribute.m_Value), std::back_inserter(pending));
            else if (attribute.m_Name != "name" && !element.Find(attribute.m_Name))
                element.m_Attributes.push_back(attribute);
        }
    }

    for (Blueprint& child : element.m_Children)
        ApplyStyles(child);
}
