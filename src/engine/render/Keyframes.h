#pragma once

#include "engine/scene/Fields.h"

// The words of a text, which are separated by white space.
std::vector<std::string_view> SplitWords(std::string_view text);

// One key as rigs and particles write it: "time:value", "time:value:Ease", or just a value.
struct KeyText
{
    static std::optional<KeyText> Parse(std::string_view word);

    float m_Time = 0;
    std::string_view m_Value;
    std::optional<Ease> m_Ease;
};

// A value over time, steady before its first key and after its last. Two keys at one time make a jump.
template <class T>
struct Keyframes
{
    struct Key
    {
        float m_Time;
        T m_Value;
        // Of the way that leads to this key.
        Ease m_Ease;
    };

    // False if the word is no key, or earlier than the last.
    bool Add(std::string_view word, Ease usualEase)
    {
        const std::optional<KeyText> key = KeyText::Parse(word);
        T value{};
        if (!key || key->m_Time < End() || !ParseField(key->m_Value, value))
            return false;
        m_Keys.push_back({key->m_Time, std::move(value), key->m_Ease.value_or(usualEase)});
        return true;
    }

    float End() const { return m_Keys.empty() ? 0 : m_Keys.back().m_Time; }

    T At(float time, const T& withoutKeys) const
    {
        if (m_Keys.empty())
            return withoutKeys;
        const auto to = std::ranges::upper_bound(m_Keys, time, {}, &Key::m_Time);
        if (to == m_Keys.begin())
            return to->m_Value;
        const Key& from = *(to - 1);
        if (to == m_Keys.end())
            return from.m_Value;
        return Lerp(from.m_Value, to->m_Value, Evaluate(to->m_Ease, (time - from.m_Time) / (to->m_Time - from.m_Time)));
    }

    std::vector<Key> m_Keys;
};

inline constexpr Ease UsualKeyEase = Ease::InOutSine;

template <class T>
bool ParseField(std::string_view text, Keyframes<T>& keys)
{
    return std::ranges::all_of(SplitWords(text), [&](std::string_view word) { return keys.Add(word, UsualKeyEase); });
}
