#pragma once

#include "engine/core/JsonRecord.h"

// Keeps values of every kind in the store, which itself knows only integers, floats and texts. A value that is
// missing gives the default; so does one that cannot be read, which is also logged.
class PlayerPrefsUtil
{
public:
    static bool Exists(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Clear();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    // Adds to a count that starts at 0 and never overflows, and gives the new count.
    static int AddInt(std::string_view key, int amount);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);

    // Kept as "1" or "0"; any other text is false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // Both are kept as text. An unreadable decimal gives the default, but an unreadable double gives 0.
    static double GetDecimal(std::string_view key, double defaultValue = 0);
    static void SetDecimal(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static void SetDouble(std::string_view key, double value);

    // Kept to the second, as "2025-03-10 14:30:00".
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::UnixEpoch());
    static void SetDateTime(std::string_view key, DateTime value);
    // Stores the present moment, in UTC.
    static void SetDateTime(std::string_view key);

    // Kept joined by commas; empty items are lost.
    static std::vector<std::string> GetStringList(std::string_view key);
    static void SetStringList(std::string_view key, const std::vector<std::string>& values);
    static std::vector<int> GetIntList(std::string_view key);
    static void SetIntList(std::string_view key, const std::vector<int>& values);

    // Anything that has a JSON form.
    template <class T>
    static T Get(std::string_view key, T defaultValue = T())
    {
        return Read<T>(key, &FromJson<T>).value_or(std::move(defaultValue));
    }
    template <class T>
    static void Set(std::string_view key, const T& value)
    {
        SetString(key, ToJson(value));
    }

    // Kept as two floats, under the key followed by "_1" and "_2".
    static Vec2 GetVector2(std::string_view key);
    static void SetVector2(std::string_view key, Vec2 value);
    static void DeleteVector2(std::string_view key);

private:
    template <class T>
    static std::optional<T> Read(std::string_view key, std::optional<T> (*parse)(std::string_view))
    {
        if (!Exists(key))
            return std::nullopt;
        std::optional<T> value = parse(GetString(key));
        if (!value)
            LogUnreadable(key);
        return value;
    }

    static void LogUnreadable(std::string_view key);
};
