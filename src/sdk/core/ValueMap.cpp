/*
 * Keeps named values in the order they were added and turns each into the form its reader needs.
 * The adding methods all end in Set, whose search through the entries keeps a key from standing
 * twice: a later value wins, but in the earlier one's place.
 */
#include "sdk/core/ValueMap.h"

#include "engine/core/Strings.h"
#include "services/AnalyticsService.h"

#include <algorithm>

namespace Zorvane
{
std::string Value::ToString() const
{
    if (!m_MemberName.empty())
        return m_MemberName;
    switch (m_Plain.GetKind())
    {
    case Json::Kind::Null:
    case Json::Kind::String: return m_Plain.AsString();
    case Json::Kind::Bool: return Strings::ToString(m_Plain.AsBool());
    case Json::Kind::Real: return Strings::ToString(m_Plain.AsDouble());
    default: return m_Plain.Dump();
    }
}

Json Value::AsSent() const
{
    // A plain 3 goes out as a number. A member of an enumeration also holds a number, so its name
    // is tested too, and it goes out as that name.
    return m_Plain.IsNumber() && m_MemberName.empty() ? m_Plain : Json(ToString());
}

ValueMap::ValueMap(std::initializer_list<NamedValue> entries)
{
    m_Entries.reserve(entries.size());
    for (const auto& [key, value] : entries)
        Set(key, value);
}

ValueMap& ValueMap::Set(std::string_view key, Value value)
{
    const auto entry = std::ranges::find(m_Entries, key, &NamedValue::m_Key);
    if (entry == m_Entries.end())
        m_Entries.push_back({std::string(key), std::move(value)});
    else
        entry->m_Value = std::move(value);
    return *this;
}

ValueMap& ValueMap::SetAll(const ValueMap& other)
{
    for (const auto& [key, value] : other.m_Entries)
        Set(key, value);
    return *this;
}

ValueMap& ValueMap::SetInPieces(std::string_view key, std::string_view text)
{
    constexpr size_t Length = AnalyticsService::MaxTextLength;
    const std::u32string characters = Strings::DecodeUtf8(text);
    // Cutting decoded characters keeps a piece from ending inside a UTF-8 sequence. If the limit
    // were 100, 250 characters would give pieces of 100, 100 and 50. An empty text adds no entry.
    for (size_t index = 0; index * Length < characters.size(); ++index)
        Set(Format("{0}_{1}", key, index), Strings::EncodeUtf8(characters.substr(index * Length, Length)));
    return *this;
}

bool ValueMap::Has(std::string_view key) const
{
    return std::ranges::find(m_Entries, key, &NamedValue::m_Key) != m_Entries.end();
}
} // namespace Zorvane
