#include "engine/core/JsonRecord.h"

namespace
{
template <class T, class From>
bool Assign(T& value, const std::optional<From>& read)
{
    if (read)
        value = static_cast<T>(*read);
    return read.has_value();
}

template <class Vector>
bool ReadVector(const Json& json, Vector& vector)
{
    return json.IsObject() && JsonCodec::Read(json["x"], vector.x) && JsonCodec::Read(json["y"], vector.y);
}
} // namespace

namespace JsonCodec
{
Json WriteScalar(DateTime value)
{
    return value.ToIso8601();
}

Json WriteScalar(TimeSpan value)
{
    return value.Ticks();
}

Json WriteScalar(Vec2 value)
{
    return Json::Object({{"x", value.x}, {"y", value.y}});
}

Json WriteScalar(Vec2Int value)
{
    return Json::Object({{"x", value.x}, {"y", value.y}});
}

// Tables and remote values are written by hand, so a scalar is also read from the neighbouring kinds: "3" or 3.0 for
// an integer, 1 or "true" for a flag, and a number for a text.

bool ReadScalar(const Json& json, bool& value)
{
    if (json.IsString())
        return Assign(value, Strings::ParseBool(json.AsString()));
    value = json.AsBool(json.AsLong() != 0);
    return json.IsBool() || json.IsInteger();
}

bool ReadScalar(const Json& json, int64_t& value)
{
    if (json.IsString())
        return Assign(value, Strings::ParseLong(json.AsString()));
    value = json.AsLong();
    return json.IsNumber() && static_cast<double>(value) == json.AsDouble();
}

bool ReadScalar(const Json& json, float& value)
{
    double wide = 0;
    const bool isNumber = ReadScalar(json, wide);
    value = static_cast<float>(wide);
    return isNumber && std::isfinite(value);
}

bool ReadScalar(const Json& json, double& value)
{
    if (json.IsString())
        return Assign(value, Strings::ParseDouble(json.AsString()));
    value = json.AsDouble();
    return json.IsNumber();
}

bool ReadScalar(const Json& json, std::string& value)
{
    if (json.IsArray() || json.IsObject())
        return false;
    value = json.IsString() ? json.AsString() : json.Dump();
    return true;
}

bool ReadScalar(const Json& json, DateTime& value)
{
    return Assign(value, DateTime::Parse(json.AsString()));
}

bool ReadScalar(const Json& json, TimeSpan& value)
{
    value = TimeSpan(json.AsLong());
    return json.IsInteger();
}

bool ReadScalar(const Json& json, Vec2& value)
{
    return ReadVector(json, value);
}

bool ReadScalar(const Json& json, Vec2Int& value)
{
    return ReadVector(json, value);
}

std::string_view TakeName(std::string_view& names)
{
    constexpr std::string_view separators = ", ";
    const std::string_view name = names.substr(0, names.find_first_of(separators));
    names.remove_prefix(std::min(names.find_first_not_of(separators, name.size()), names.size()));
    return name;
}
} // namespace JsonCodec
