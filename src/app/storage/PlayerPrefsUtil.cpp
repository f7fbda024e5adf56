/*
 * Turns values into the forms that the store keeps, and back. Integers, floats and texts pass
 * straight through, while flags, doubles, dates and lists are written as text by way of SetString.
 * Doubles, dates and integer lists come back through Read, which parses only when the key exists
 * and warns when the parser gives nothing, so that value_or can supply the fallback in both cases.
 * A vector is spread over two float keys.
 */
#include "app/storage/PlayerPrefsUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"

namespace
{
constexpr std::string_view s_listSeparator = ",";
constexpr auto VectorXKey = "{0}_1";
constexpr auto VectorYKey = "{0}_2";

const char* BoolText(bool value)
{
    return value ? "1" : "0";
}

std::vector<std::string> SplitList(std::string_view text)
{
    return Strings::Split(text, s_listSeparator, Strings::Empties::Drop);
}

// One bad piece spoils the whole list: "4,7" gives 4 and 7, but "4,x" gives nothing, which Read
// logs. A text without pieces is a valid empty list.
std::optional<std::vector<int>> ParseIntList(std::string_view text)
{
    std::vector<int> values;
    for (const std::string& piece : SplitList(text))
    {
        const std::optional<int> value = Strings::ParseInt(piece);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}
} // namespace

bool PlayerPrefsUtil::Exists(std::string_view key)
{
    return Store::HasKey(key);
}

void PlayerPrefsUtil::DeleteKey(std::string_view key)
{
    Store::DeleteKey(key);
}

void PlayerPrefsUtil::Clear()
{
    Store::DeleteAll();
}

std::string PlayerPrefsUtil::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store::GetString(key, defaultValue);
}

void PlayerPrefsUtil::SetString(std::string_view key, std::string_view value)
{
    Store::SetString(key, value);
}

int PlayerPrefsUtil::GetInt(std::string_view key, int defaultValue)
{
    return Store::GetInt(key, defaultValue);
}

void PlayerPrefsUtil::SetInt(std::string_view key, int value)
{
    Store::SetInt(key, value);
}

int PlayerPrefsUtil::AddInt(std::string_view key, int amount)
{
    // A missing key counts as 0, so adding 5 stores 5. At the top of the int range the count stays
    // there instead of wrapping to a negative.
    const int count = SaturatingAdd(GetInt(key), amount);
    SetInt(key, count);
    return count;
}

float PlayerPrefsUtil::GetFloat(std::string_view key, float defaultValue)
{
    return Store::GetFloat(key, defaultValue);
}

void PlayerPrefsUtil::SetFloat(std::string_view key, float value)
{
    Store::SetFloat(key, value);
}

bool PlayerPrefsUtil::GetBool(std::string_view key, bool defaultValue)
{
    // The default is put into the same text form as a saved flag, so one comparison serves both.
    return GetString(key, BoolText(defaultValue)) == BoolText(true);
}

void PlayerPrefsUtil::SetBool(std::string_view key, bool value)
{
    SetString(key, BoolText(value));
}

double PlayerPrefsUtil::GetDecimal(std::string_view key, double defaultValue)
{
    return Read(key, &Strings::ParseDouble).value_or(defaultValue);
}

void PlayerPrefsUtil::SetDecimal(std::string_view key, double value)
{
    SetDouble(key, value);
}

double PlayerPrefsUtil::GetDouble(std::string_view key, double defaultValue)
{
    // Read gives nothing for a missing text and for an unreadable one, so the fallback is chosen
    // beforehand. With a default of 5, a missing key gives 5, while "abc" gives 0.
    return GetDecimal(key, Exists(key) ? 0 : defaultValue);
}

void PlayerPrefsUtil::SetDouble(std::string_view key, double value)
{
    SetString(key, Strings::ToString(value));
}

DateTime PlayerPrefsUtil::GetDateTime(std::string_view key, DateTime defaultValue)
{
    return Read(key, &DateTime::Parse).value_or(defaultValue);
}

void PlayerPrefsUtil::SetDateTime(std::string_view key, DateTime value)
{
    SetString(key, value.ToString());
}

void PlayerPrefsUtil::SetDateTime(std::string_view key)
{
    SetDateTime(key, Clock::UtcNow());
}

std::vector<std::string> PlayerPrefsUtil::GetStringList(std::string_view key)
{
    return SplitList(GetString(key));
}

void PlayerPrefsUtil::SetStringList(std::string_view key, const std::vector<std::string>& values)
{
    // An empty item leaves two separators side by side: a, nothing and b are saved as "a,,b" and
    // come back as a and b.
    SetString(key, Strings::Join(values, s_listSeparator));
}

std::vector<int> PlayerPrefsUtil::GetIntList(std::string_view key)
{
    return Read(key, &ParseIntList).value_or(std::vector<int>());
}

void PlayerPrefsUtil::SetIntList(std::string_view key, const std::vector<int>& values)
{
    SetString(key, Strings::Join(values, s_listSeparator));
}

Vec2 PlayerPrefsUtil::GetVector2(std::string_view key)
{
    return {GetFloat(Format(VectorXKey, key)), GetFloat(Format(VectorYKey, key))};
}

void PlayerPrefsUtil::SetVector2(std::string_view key, Vec2 value)
{
    SetFloat(Format(VectorXKey, key), value.x);
    SetFloat(Format(VectorYKey, key), value.y);
}

void PlayerPrefsUtil::DeleteVector2(std::string_view key)
{
    // The vector keeps nothing under the bare key, so DeleteKey with that key would leave both
    // halves behind.
    DeleteKey(Format(VectorXKey, key));
    DeleteKey(Format(VectorYKey, key));
}

void PlayerPrefsUtil::LogUnreadable(std::string_view key)
{
    // The text stays in the store, so the warning returns at each read until the key is rewritten
    // or deleted.
    Log::Warning(Format("The saved value \"{0}\" cannot be read", key));
}
