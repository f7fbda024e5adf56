/*
 * Looks up and edits an element's attributes in a plain list, where Set keeps a name single by
 * erasing it first.
 */
#include "engine/scene/layout/Blueprint.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>

std::string_view Blueprint::FileName(std::string_view file)
{
    // Few: a name for each layout file, and one for layouts given as text.
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(file);
    // The view stays valid, because a std::set does not move its elements as it grows.
    return found != names.end() ? *found : *names.emplace(file).first;
}

const std::string* Blueprint::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Attributes, name, &Attribute::m_Name);
    return found != m_Attributes.end() ? &found->m_Value : nullptr;
}

void Blueprint::Set(std::string_view name, std::string value)
{
    // A replaced attribute moves to the end, and pointers from Find() do not survive this.
    Erase(name);
    m_Attributes.push_back({std::string(name), std::move(value)});
}

void Blueprint::Erase(std::string_view name)
{
    std::erase_if(m_Attributes, [name](const Attribute& each) { return each.m_Name == name; });
}

void Blueprint::Complain(const std::string& message) const
{
    const std::string* name = Find("name");
    Log::ContentError(m_File, "<" + m_Tag + (name ? " name=\"" + *name + "\"" : "") + ">: " + message);
}
