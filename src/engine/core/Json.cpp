#include "engine/core/Json.h"

#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace
{
const Json& Missing()
{
    static const Json null;
    return null;
}
} // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::nullptr_t) {}

// By way of its text, so that 0.1f is written as 0.1 and not as 0.10000000149.
Json::Json(float number) : Json(Strings::ParseDouble(Strings::ToString(number)).value_or(number)) {}

Json::Json(double number) : m_Kind(Kind::Real), m_Real(number) {}

Json::Json(const char* text) : Json(std::string(text)) {}

Json::Json(std::string_view text) : Json(std::string(text)) {}

Json::Json(std::string text) : m_Kind(Kind::String), m_Text(std::move(text)) {}

Json::Json(Kind kind, int64_t integer) : m_Kind(kind), m_Integer(integer) {}

Json& Json::operator=(Json other) noexcept
{
    m_Kind = other.m_Kind;
    m_Integer = other.m_Integer;
    m_Real = other.m_Real;
    m_Text = std::move(other.m_Text);
    m_Items = std::move(other.m_Items);
    m_Members = std::move(other.m_Members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json array(Kind::Array, 0);
    array.m_Items = items;
    return array;
}

Json Json::Object()
{
    return {Kind::Object, 0};
}

Json Json::Object(std::initializer_list<JsonMember> members)
{
    Json object = Object();
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

bool Json::AsBool(bool fallback) const
{
    return IsBool() ? m_Integer != 0 : fallback;
}

int Json::AsInt(int fallback) const
{
    return SaturatingCast<int>(AsLong(fallback));
}

int64_t Json::AsLong(int64_t fallback) const
{
    if (IsInteger())
        return m_Integer;
    return IsNumber() ? SaturatingCast<int64_t>(m_Real) : fallback;
}

float Json::AsFloat(float fallback) const
{
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const
{
    if (IsInteger())
        return static_cast<double>(m_Integer);
    return IsNumber() ? m_Real : fallback;
}

std::string Json::AsString(std::string_view fallback) const
{
    return IsString() ? m_Text : std::string(fallback);
}

int Json::Size() const
{
    return static_cast<int>(m_Items.size() + m_Members.size());
}

const Json& Json::operator[](int index) const
{
    return index >= 0 && index < std::ssize(m_Items) ? m_Items[index] : Missing();
}

const Json& Json::operator[](std::string_view key) const
{
    const auto found = std::ranges::find(m_Members, key, &JsonMember::m_Key);
    return found == m_Members.end() ? Missing() : found->m_Value;
}

bool Json::Has(std::string_view key) const
{
    return std::ranges::find(m_Members, key, &JsonMember::m_Key) != m_Members.end();
}

Json& Json::Add(Json item)
{
    if (!IsArray())
        *this = Array();
    m_Items.push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view key, Json value)
{
    if (!IsObject())
        *this = Object();
    const auto found = std::ranges::find(m_Members, key, &JsonMember::m_Key);
    if (found == m_Members.end())
        m_Members.push_back({std::string(key), std::move(value)});
    else
        found->m_Value = std::move(value);
    return *this;
}

void Json::Remove(std::string_view key)
{
    const auto found = std::ranges::find(m_Members, key, &JsonMember::m_Key);
    if (found != m_Members.end())
        m_Members.erase(found);
}

// Written out, because clang 14 crashes on the default for a type that contains itself.
bool Json::operator==(const Json& other) const
{
    return m_Kind == other.m_Kind && m_Integer == other.m_Integer && m_Real == other.m_Real && m_Text == other.m_Text &&
           m_Items == other.m_Items && m_Members == other.m_Members;
}
