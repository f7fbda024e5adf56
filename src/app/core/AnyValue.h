#pragma once

#include "engine/core/Lifetime.h"

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One value of any type, or none: the payload of an event or a parameter of a dialog.
// Every kind of text is held as a std::string, a double as a float and a Ref<T> as a T*. An object is read back as
// the very pointer type it was given as.
class AnyValue
{
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(double number) : m_Value(static_cast<float>(number)) {}

    template <class T>
    AnyValue(const Ref<T>& object) : m_Value(object.Get())
    {
    }

    template <class T>
    AnyValue(const T& value)
    {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            m_Value = std::string(value);
        else
            m_Value = value;
    }

    bool HasValue() const { return m_Value.has_value(); }

    template <class T>
    bool Is() const
    {
        return std::any_cast<T>(&m_Value) != nullptr;
    }

    // The value, or `fallback` when there is none or it has another type.
    template <class T>
    T As(const T& fallback = T()) const
    {
        const T* value = std::any_cast<T>(&m_Value);
        return value ? *value : fallback;
    }

private:
    std::any m_Value;
};

// Values in a fixed order. Reading past the end gives an empty value.
class AnyList
{
public:
    AnyList() = default;
    AnyList(std::initializer_list<AnyValue> items) : m_Items(items) {}

    int Count() const { return static_cast<int>(m_Items.size()); }
    bool IsEmpty() const { return m_Items.empty(); }
    void Add(AnyValue item) { m_Items.push_back(std::move(item)); }
    AnyValue operator[](int index) const { return index >= 0 && index < Count() ? m_Items[index] : AnyValue(); }

    // Whether the list holds exactly these types, in this order.
    template <class... Types>
    bool Holds() const
    {
        [[maybe_unused]] int index = 0;
        return Count() == sizeof...(Types) && (m_Items[index++].template Is<Types>() && ...);
    }

private:
    std::vector<AnyValue> m_Items;
};
