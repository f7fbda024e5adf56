#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <array>
#include <initializer_list>
#include <span>

// How a type is written in a layout. Add an overload beside a type to make it usable as a field.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, std::string& value);
// "x y", or one number for both.
bool ParseField(std::string_view text, Vec2& value);
// "left top right bottom", "sides top-and-bottom", or one number for all.
bool ParseField(std::string_view text, Insets& value);
// "#RRGGBB", "#RRGGBBAA", "white", "black" or "clear".
bool ParseField(std::string_view text, Color& value);
bool ParseField(std::string_view text, Curve& value);
bool ParseField(std::string_view text, SortingLayer& value);

// The items of a list: separated by commas if it has any, else by white space.
constexpr std::vector<std::string_view> SplitFieldList(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::string_view separators = text.find(',') != std::string_view::npos ? "," : Blanks;
    std::vector<std::string_view> items;
    while (!text.empty())
    {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        const std::string_view item = text.substr(0, end);
        if (const size_t first = item.find_first_not_of(Blanks); first != std::string_view::npos)
            items.push_back(item.substr(first, item.find_last_not_of(Blanks) - first + 1));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return items;
}

template <NamedEnum E>
bool ParseField(std::string_view text, E& value)
{
    const std::optional<E> parsed = ParseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ParseField(std::string_view text, std::optional<T>& value)
{
    return ParseField(text, value.emplace());
}

template <class T>
bool ParseField(std::string_view text, std::vector<T>& values)
{
    values.clear();
    for (std::string_view item : SplitFieldList(text))
        if (!ParseField(item, values.emplace_back()))
            return false;
    return true;
}

// What a field of one type does. It stands outside Fields, whose constants it initialises before Fields is whole.
struct FieldType
{
    // For values.
    bool (*m_Parse)(void* member, std::string_view text) = nullptr;
    void (*m_Copy)(void* member, const void* source) = nullptr;
    // For links. m_Add fails on a node that lacks the component.
    bool (*m_Add)(void* member, SceneObject* target) = nullptr;
    std::vector<SceneObject*> (*m_Targets)(const void* member) = nullptr;
    bool m_IsList = false;
};

// The members of a component that a layout fills and a copy takes over:
//
//     void GiftDialog::Bind(Fields& fields)
//     {
//         UIBase::Bind(fields);
//         BIND(fields, m_Icon, m_ClaimBtn, m_Sprites);
//     }
//
// A value is read from the attribute of its name. A Ref is linked to the node of its name, and a vector of Refs to all
// nodes of its name, unless an attribute of that name says which nodes are meant.
class Fields
{
public:
    using Type = FieldType;

    struct Field
    {
        std::string_view m_Name;
        void* m_Member;
        const Type* m_Type;
        bool m_IsOptional;
    };

    // The names of `Count` members, from a literal list that is split as the program is compiled: a layout binds
    // every component that it builds, and splitting the names anew each time was much of the cost of a scene.
    template <size_t Count>
    struct Names
    {
        template <class Literal>
        requires std::convertible_to<const Literal&, std::string_view>
        consteval Names(const Literal& literal) // NOLINT(google-explicit-constructor): written as a plain literal
        {
            size_t count = 0;
            for (std::string_view item : SplitFieldList(literal))
            {
                if (count == Count)
                    throw "more names than members";
                m_Items[count++] = item;
            }
            if (count != Count)
                throw "fewer names than members";
        }

        std::array<std::string_view, Count> m_Items;
    };

    // Binds members under the names in a comma-separated list, which must be a literal.
    template <class... Members>
    void operator()(Names<sizeof...(Members)> names, Members&... members)
    {
        Add(names.m_Items, {Field{{}, &members, &TypeOf<Members>::Value, false}...});
    }

    // The same, for links that a layout may leave out.
    template <class... Members>
    void Optional(Names<sizeof...(Members)> names, Members&... members)
    {
        Add(names.m_Items, {Field{{}, &members, &TypeOf<Members>::Value, true}...});
    }

    const std::vector<Field>& All() const { return m_Fields; }
    // Keeps the memory for the next component.
    void Clear() { m_Fields.clear(); }

private:
    template <class T>
    static T* As(SceneObject* object)
    {
        if (!object)
            return nullptr;
        if (T* exact = dynamic_cast<T*>(object))
            return exact;
        if constexpr (std::same_as<T, Node>)
            return &object->GetNode();
        else
            return object->GetComponent<T>();
    }

    template <class T>
    struct TypeOf
    {
        static constexpr Type Value{
            .m_Parse = [](void* member, std::string_view text) { return ParseField(text, *static_cast<T*>(member)); },
            .m_Copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
    };

    template <class T>
    struct TypeOf<Ref<T>>
    {
        static constexpr Type Value{
            .m_Add = [](void* ref, SceneObject* target) -> bool { return *static_cast<Ref<T>*>(ref) = As<T>(target); },
            .m_Targets = [](const void* ref) { return std::vector<SceneObject*>{*static_cast<const Ref<T>*>(ref)}; }};
    };

    template <class T>
    struct TypeOf<std::vector<Ref<T>>>
    {
        using List = std::vector<Ref<T>>;

        static bool Append(void* list, SceneObject* target)
        {
            return static_cast<List*>(list)->emplace_back(As<T>(target));
        }
        static std::vector<SceneObject*> Targets(const void* list)
        {
            return {static_cast<const List*>(list)->begin(), static_cast<const List*>(list)->end()};
        }
        static constexpr Type Value{.m_Add = &Append, .m_Targets = &Targets, .m_IsList = true};
    };

    void Add(std::span<const std::string_view> names, std::initializer_list<Field> fields);

    std::vector<Field> m_Fields;
};

#define BIND(fields, ...) fields(#__VA_ARGS__, __VA_ARGS__)
#define BIND_OPTIONAL(fields, ...) fields.Optional(#__VA_ARGS__, __VA_ARGS__)

// The component classes that layouts can name.
class ComponentRegistry
{
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Add(std::string_view name, Factory factory);
    static Factory Find(std::string_view name);
};

// Stands once in the source file of a component that layouts name.
#define REGISTER_COMPONENT(Class)                                                                                      \
    static const bool Is##Class##Registered =                                                                          \
        ComponentRegistry::Add(#Class, [] { return std::unique_ptr<Component>(new Class()); })
