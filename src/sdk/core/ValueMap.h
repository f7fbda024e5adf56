#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Json.h"

namespace Zorvane
{
// A parameter of an analytics event, or a default of the remote configuration: nothing, a flag, a number, a text or a
// member of an enumeration.
class Value
{
public:
    Value() = default;

    template <class T>
    requires(std::convertible_to<const T&, Json> && !std::same_as<T, Json>) Value(const T& value) : m_Plain(value) {}

    template <NamedEnum E>
    Value(E member) : m_Plain(static_cast<int>(member)), m_MemberName(EnumName(member))
    {
    }

    explicit Value(Json plain) : m_Plain(std::move(plain)) {}

    bool IsNone() const { return m_Plain.IsNull(); }
    // Nothing reads as the empty text, a flag as "True" or "False", and a member of an enumeration as its name.
    std::string ToString() const;
    // As it is cached, where a member of an enumeration is its number.
    const Json& AsStored() const { return m_Plain; }
    // As the analytics services take it: a number, or else its text.
    Json AsSent() const;

private:
    Json m_Plain;
    std::string m_MemberName;
};

struct NamedValue
{
    std::string m_Key;
    Value m_Value;
};

// Values by name, in the order they were added: `ValueMap map = {{"level", 3}, {"mode", GameMode::Hero}};`
class ValueMap
{
public:
    ValueMap() = default;
    ValueMap(std::initializer_list<NamedValue> entries);

    // Replaces a value of the same name where it stands.
    ValueMap& Set(std::string_view key, Value value);
    ValueMap& SetAll(const ValueMap& other);
    // Cuts a text of any length into pieces that fit an event's parameters, named "key_0", "key_1" and so on.
    ValueMap& SetInPieces(std::string_view key, std::string_view text);
    bool Has(std::string_view key) const;

    const std::vector<NamedValue>& Entries() const { return m_Entries; }

private:
    std::vector<NamedValue> m_Entries;
};
} // namespace Zorvane
