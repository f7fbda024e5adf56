#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Makes a struct a JSON record whose members keep their names: `JSON_MEMBERS(m_Count, m_Rewards)`.
// For other names, or to take in a base's members, write the function out:
//     template <class V> void Members(V& v) { Base::Members(v); v("count", m_Count); }
// ToJson() and FromJson() are in JsonRecord.h, which only source files need.
#define JSON_MEMBERS(...)                                                                                              \
    template <class Visitor>                                                                                           \
    void Members(Visitor& visitor)                                                                                     \
    {                                                                                                                  \
        visitor.List(#__VA_ARGS__, __VA_ARGS__);                                                                       \
    }

struct JsonMember;

// A JSON value. Objects keep their order and integers are exact. Reading never fails: what is missing is null, and
// a value of the wrong kind gives the fallback.
class Json
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Real,
        String,
        Array,
        Object,
    };

    Json();
    Json(std::nullptr_t);
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<int64_t>(value))
    {
    }
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> items = {});
    // `Json::Object({{"name", "Ada"}, {"level", 3}})`
    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);

    // Nothing if the text is not JSON; `error` then tells the line and the reason.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // On one line, without blanks.
    std::string Dump() const;
    std::string DumpIndented() const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInteger() const { return m_Kind == Kind::Integer; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    // A fraction is dropped, and a number out of range saturates.
    int AsInt(int fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    // The number of items or members.
    int Size() const;
    const std::vector<Json>& Items() const { return m_Items; }
    // `for (const auto& [key, value] : json.Members())`
    const std::vector<JsonMember>& Members() const { return m_Members; }
    const Json& operator[](int index) const;
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;

    // These first make the value an empty array or object if it is not one. They return the value itself.
    Json& Add(Json item);
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    Json(Kind kind, int64_t integer);

    Kind m_Kind = Kind::Null;
    int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<Json> m_Items;
    std::vector<JsonMember> m_Members;
};

struct JsonMember
{
    std::string m_Key;
    Json m_Value;

    bool operator==(const JsonMember&) const = default;
};
