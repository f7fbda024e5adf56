#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace
{
using Document = nlohmann::ordered_json;

// Far beyond any of our files, and far from the end of the stack.
constexpr int MaxDepth = 128;
constexpr int OnOneLine = -1;
constexpr int IndentWidth = 2;

bool RefuseDeepNesting(int depth, Document::parse_event_t, Document&)
{
    if (depth > MaxDepth)
        throw std::length_error("nested too deeply");
    return true;
}

Json FromDocument(const Document& document)
{
    if (document.is_object())
    {
        Json object = Json::Object();
        for (const auto& [key, value] : document.get_ref<const Document::object_t&>())
            object.Set(key, FromDocument(value));
        return object;
    }
    if (document.is_array())
    {
        Json array = Json::Array();
        for (const Document& item : document)
            array.Add(FromDocument(item));
        return array;
    }
    if (document.is_string())
        return document.get<std::string>();
    if (document.is_boolean())
        return document.get<bool>();
    if (document.is_number_float() || (document.is_number_unsigned() && document.get<uint64_t>() > INT64_MAX))
        return document.get<double>();
    return document.is_number() ? Json(document.get<int64_t>()) : Json();
}

Document ToDocument(const Json& json)
{
    Document document;
    switch (json.GetKind())
    {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsLong();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array:
        document = Document::array();
        for (const Json& item : json.Items())
            document.push_back(ToDocument(item));
        break;
    case Json::Kind::Object:
        document = Document::object();
        for (const auto& [key, value] : json.Members())
            document[key] = ToDocument(value);
        break;
    }
    return document;
}

std::string Write(const Json& json, int indent)
{
    return ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

// The library's messages begin with a code in brackets, which tells a reader nothing.
std::string_view WithoutCode(std::string_view message)
{
    return message.starts_with('[') ? message.substr(message.find("] ") + 2) : message;
}
} // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    try
    {
        return FromDocument(Document::parse(text, RefuseDeepNesting));
    }
    catch (const std::exception& failure)
    {
        if (error)
            *error = WithoutCode(failure.what());
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    return Write(*this, OnOneLine);
}

std::string Json::DumpIndented() const
{
    return Write(*this, IndentWidth);
}
