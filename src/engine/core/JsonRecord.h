/*
 * Read and Write choose a branch at compile time from the shape of T and call themselves for
 * whatever T holds, until ReadScalar, WriteScalar or a plain conversion takes the leaf. A record
 * has one Members function that is handed either a Reader or a Writer, so the same list of names
 * serves both directions. Failure travels up as false, through m_IsSound in the case of records.
 * ToJson and FromJson wrap this walk with Dump and Parse, and FromJsonValue throws away a value
 * that was only partly read.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <type_traits>
#include <utility>

// Turns values into JSON and back: numbers, texts, enumerations (written as numbers; names are read too), dates
// (ISO 8601), vectors, optionals and shared pointers, lists, sets, maps, and records (see JSON_MEMBERS).
namespace JsonCodec
{
template <class T>
Json Write(const T& value);
// False if the JSON has the wrong shape. Null empties an optional and leaves anything else as it was.
template <class T>
bool Read(const Json& json, T& value);

Json WriteScalar(DateTime value);
Json WriteScalar(TimeSpan value);
Json WriteScalar(Vec2 value);
Json WriteScalar(Vec2Int value);
bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, int64_t& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, std::string& value);
bool ReadScalar(const Json& json, DateTime& value);
bool ReadScalar(const Json& json, TimeSpan& value);
bool ReadScalar(const Json& json, Vec2& value);
bool ReadScalar(const Json& json, Vec2Int& value);

// Takes the first name off a list such as "m_Count, m_Name".
std::string_view TakeName(std::string_view& names);

struct Writer
{
    Json m_Object = Json::Object();

    template <class T>
    void operator()(std::string_view name, const T& member)
    {
        m_Object.Set(name, Write(member));
    }

    // The comma fold runs from left to right, and each TakeName shortens `names`, so names and
    // members pair up by position. With "m_Count, m_Name" the first member gets "m_Count" and the
    // second "m_Name"; the two orders must agree.
    template <class... Ts>
    void List(std::string_view names, const Ts&... members)
    {
        ((*this)(TakeName(names), members), ...);
    }
};

struct Reader
{
    // Only a reference, so the JSON must outlive the Reader.
    const Json& m_Object;
    // Once false it stays false, but the members after a bad one are still read.
    bool m_IsSound = true;

    template <class T>
    void operator()(std::string_view name, T& member)
    {
        // A missing name is no failure: the member keeps what it held.
        if (m_Object.Has(name) && !Read(m_Object[name], member))
            m_IsSound = false;
    }

    template <class... Ts>
    void List(std::string_view names, Ts&... members)
    {
        ((*this)(TakeName(names), members), ...);
    }
};

// Tested with a Reader only, yet Write passes a Writer, so Members must accept both.
template <class T>
concept Record = requires(T& record, Reader& reader)
{
    record.Members(reader);
};

template <class T>
concept Nullable = requires(T& holder)
{
    *holder;
    holder.reset();
};

template <class T>
concept Map = requires
{
    typename T::mapped_type;
};

// Text has begin() and clear() too, hence the exception. Maps also satisfy this concept, which is
// why Read and Write must ask for Map first.
template <class T>
concept Collection = !std::same_as<T, std::string> && requires(T & items)
{
    items.begin();
    items.clear();
};

// Goes through int64_t so that a number too large for T is refused instead of cut short: 300 for a
// uint8_t returns false and leaves `value` alone. T cannot be bool or a character type, which
// std::in_range does not accept.
template <class T>
bool ReadInteger(const Json& json, T& value)
{
    int64_t wide = 0;
    if (!ReadScalar(json, wide) || !std::in_range<T>(wide))
        return false;
    value = static_cast<T>(wide);
    return true;
}

template <class T>
bool ReadEnum(const Json& json, T& value)
{
    if constexpr (NamedEnum<T>)
    {
        // Names come first; a text that ParseEnum does not know falls through to the number below.
        if (const std::optional<T> named = ParseEnum<T>(json.AsString()))
        {
            value = *named;
            return true;
        }
    }
    std::underlying_type_t<T> number = 0;
    if (!ReadInteger(json, number))
        return false;
    value = static_cast<T>(number);
    return true;
}

// The holder always gets a new object, so nothing of the old one shows through, and other holders
// of a shared object keep theirs unchanged. Null never gets here, because Read deals with it
// first.
template <class T>
bool ReadNullable(const Json& json, T& holder)
{
    using Held = std::remove_reference_t<decltype(*holder)>;
    // Assigned rather than emplaced: clang cannot tell that a nested struct with member initialisers is
    // default-constructible while emplace's constraint is checked.
    if constexpr (std::same_as<T, std::optional<Held>>)
        holder = Held();
    else
        holder.reset(new Held());
    return Read(json, *holder);
}

// The old entries go even if reading then fails, and a failure leaves the entries read so far.
template <class T>
bool ReadMap(const Json& json, T& map)
{
    map.clear();
    for (const auto& [name, member] : json.Members())
    {
        typename T::key_type key{};
        // The key is wrapped as Json so that key types go through the same Read. `map[key]` adds
        // the entry before its value is read, so a null member stays in the map with a default
        // value.
        if (!Read(Json(name), key) || !Read(member, map[key]))
            return false;
    }
    return json.IsObject();
}

template <class T>
bool ReadCollection(const Json& json, T& items)
{
    items.clear();
    for (const Json& each : json.Items())
    {
        auto item = typename T::value_type();
        if (!Read(each, item))
            return false;
        // Inserting at the end suits lists and sets alike: a list keeps the order of the JSON,
        // while a set takes the position as a hint and drops duplicates.
        items.insert(items.end(), std::move(item));
    }
    return json.IsArray();
}

template <class T>
bool Read(const Json& json, T& value)
{
    // Null comes before the choice of a branch, so it counts as success for every type.
    if (json.IsNull())
    {
        if constexpr (Nullable<T>)
            value.reset();
        return true;
    }
    if constexpr (std::same_as<T, Json>)
    {
        value = json;
        return true;
    }
    else if constexpr (Record<T>)
    {
        Reader reader{json};
        value.Members(reader);
        // Judged only after all members were visited, so on false the record may be partly filled.
        return json.IsObject() && reader.m_IsSound;
    }
    else if constexpr (std::is_enum_v<T>)
        return ReadEnum(json, value);
    else if constexpr (std::integral<T> && !std::same_as<T, bool>)
        return ReadInteger(json, value);
    else if constexpr (Nullable<T>)
        return ReadNullable(json, value);
    else if constexpr (Map<T>)
        return ReadMap(json, value);
    else if constexpr (Collection<T>)
        return ReadCollection(json, value);
    else
        return ReadScalar(json, value);
}

template <class T>
Json Write(const T& value)
{
    if constexpr (Record<T>)
    {
        Writer writer;
        // One list of members serves both directions, so it cannot be const.
        const_cast<T&>(value).Members(writer);
        // A member of a local variable is not moved by a plain return, so without std::move the
        // whole object would be copied.
        return std::move(writer.m_Object);
    }
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int64_t>(value);
    else if constexpr (Nullable<T>)
        return value ? Write(*value) : Json();
    else if constexpr (Map<T>)
    {
        Json object = Json::Object();
        for (const auto& [key, member] : value)
            object.Set(Strings::ToString(key), Write(member));
        return object;
    }
    else if constexpr (Collection<T>)
    {
        Json array = Json::Array();
        // Naming the value type gives Write a plain bool even where std::vector<bool> yields a
        // proxy.
        for (const typename T::value_type& item : value)
            array.Add(Write(item));
        return array;
    }
    else if constexpr (std::convertible_to<T, Json>)
        return value;
    else
        return WriteScalar(value);
}
} // namespace JsonCodec

template <class T>
Json ToJsonValue(const T& value)
{
    return JsonCodec::Write(value);
}

template <class T>
std::string ToJson(const T& value)
{
    return JsonCodec::Write(value).Dump();
}

// Nothing if the value is null or misshapen. Members that are missing or null keep their defaults, and unknown ones
// are ignored.
template <class T>
std::optional<T> FromJsonValue(const Json& json)
{
    // Reading starts from a default T, which is where the defaults of absent members come from.
    std::optional<T> value = T();
    if (json.IsNull() || !JsonCodec::Read(json, *value))
        value.reset();
    return value;
}

template <class T>
std::optional<T> FromJson(std::string_view text)
{
    // Text that does not parse is treated as null and so gives nothing.
    return FromJsonValue<T>(Json::Parse(text).value_or(Json()));
}
