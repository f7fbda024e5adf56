/*
 * Keeps the settings as two Json objects: the defaults read from the resources, which stay
 * constant, and the current values, which start as a copy of them. Each change, whether from the
 * data folder's file, the command line or Settings::Set, goes through SettingsState::Set, which
 * accepts a key only if the defaults have it and the value fits the default's kind. The getters
 * look a key up through Find, where a missing key or a wrong kind is only logged.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/StartError.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace
{
constexpr std::string_view FileName = "settings.json";

Json ReadFile(const std::string& path)
{
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw StartError(Format("{0}: the file cannot be read", path));
    // Preset for text that parses but is not an object, a case where the parser has no error to
    // report.
    std::string error = "it must hold one object of keys and values";
    const std::optional<Json> json = Json::Parse(*text, &error);
    if (!json || !json->IsObject())
        throw StartError(Format("{0}: {1}", path, error));
    return *json;
}

std::string DefaultsPath()
{
    // If no resource folder has the file, this names it in the first one, so that ReadFile fails
    // with a path worth showing.
    return Resources::Locate(FileName).value_or(Paths::Join(Paths::ResourceFolders().front(), FileName));
}

// A real model takes any number, so 2 fits 0.5, but a whole-number model refuses 2.5. List items
// are held against the model's first item, and an empty model list takes items of any kind.
bool HasKindOf(const Json& value, const Json& model)
{
    if (model.GetKind() == Json::Kind::Real)
        return value.IsNumber();
    const auto fitsList = [&model](const Json& item) { return model.Size() == 0 || HasKindOf(item, model[0]); };
    return value.GetKind() == model.GetKind() && std::ranges::all_of(value.Items(), fitsList);
}

std::string DescribeKind(const Json& model)
{
    switch (model.GetKind())
    {
    case Json::Kind::Null: return "null";
    case Json::Kind::Bool: return "true or false";
    case Json::Kind::Integer: return "a whole number";
    case Json::Kind::Real: return "a number";
    case Json::Kind::String: return "a text";
    case Json::Kind::Array: return model.Size() == 0 ? "a list" : "a list, each item " + DescribeKind(model[0]);
    case Json::Kind::Object: break;
    }
    return "an object";
}

// On the command line, texts and lists need no quotes or brackets.
Json ReadOption(const std::string& text, const Json& model)
{
    // For a list setting, "a, b" becomes ["a","b"], and an empty text an empty list. With an empty
    // default list the items are read as texts.
    if (model.IsArray() && !text.starts_with('['))
    {
        Json list = Json::Array();
        for (const std::string& item : Strings::Split(text, ',', Strings::Empties::Drop))
            list.Add(ReadOption(Strings::Trim(item), model.Size() == 0 ? Json("") : model[0]));
        return list;
    }
    // Text that is not JSON stays a text, so that SettingsState::Set can refuse it and quote it in
    // its message.
    return model.IsString() ? Json(text) : Json::Parse(text).value_or(text);
}

struct SettingsState
{
    const Json m_Defaults = ReadFile(DefaultsPath());
    // Copied from m_Defaults, so it must be declared after it.
    Json m_Values = m_Defaults;

    void Set(std::string_view source, std::string_view key, const Json& value)
    {
        if (!m_Defaults.Has(key))
            throw StartError(Format("{0}: there is no setting \"{1}\"", source, key));
        // The model is the default and not the current value: a setting of 0.5 that was set to 1
        // still takes 0.25.
        const Json& model = m_Defaults[key];
        if (!HasKindOf(value, model))
            throw StartError(
                Format("{0}: \"{1}\" must be {2}, not {3}", source, key, DescribeKind(model), value.Dump()));
        m_Values.Set(key, value);
    }
};

const Json& Find(std::string_view key)
{
    const Json& value = Global<SettingsState>().m_Values[key];
    if (value.IsNull())
        Log::ContentError(FileName, Format("there is no setting \"{0}\"", key));
    return value;
}

const Json& Find(std::string_view key, const Json& model)
{
    const Json& value = Find(key);
    if (!value.IsNull() && !HasKindOf(value, model))
        Log::ContentError(FileName, Format("\"{0}\" is read as {1}", key, DescribeKind(model)));
    return value;
}
} // namespace

void Settings::Load(const std::string& dataFolder, const std::vector<std::string>& overrides)
{
    SettingsState& settings = Global<SettingsState>();
    if (const std::string path = Paths::Join(dataFolder, FileName); Files::Exists(path))
    {
        const Json file = ReadFile(path);
        for (const auto& [key, value] : file.Members())
            settings.Set(path, key, value);
    }
    for (const std::string& option : overrides)
    {
        const std::string source = "--set " + option;
        // Splits at the first '=', so "a=b=c" sets a to "b=c".
        const size_t equals = option.find('=');
        if (equals == std::string::npos)
            throw StartError(source + ": expected KEY=VALUE");
        const std::string key = option.substr(0, equals);
        settings.Set(source, key, ReadOption(option.substr(equals + 1), settings.m_Defaults[key]));
    }
}

std::string Settings::Text(std::string_view key)
{
    return Find(key, "").AsString();
}

int Settings::Int(std::string_view key)
{
    return Find(key, 0).AsInt();
}

float Settings::Float(std::string_view key)
{
    return Find(key, 0.0).AsFloat();
}

bool Settings::Flag(std::string_view key)
{
    return Find(key, false).AsBool();
}

std::vector<std::string> Settings::List(std::string_view key)
{
    std::vector<std::string> list;
    // Items that are not texts are given as JSON, so 5 becomes "5".
    for (const Json& item : Find(key, Json::Array()).Items())
        list.push_back(item.IsString() ? item.AsString() : item.Dump());
    return list;
}

Json Settings::Value(std::string_view key)
{
    return Find(key);
}

void Settings::Set(std::string_view key, const Json& value)
{
    Global<SettingsState>().Set("Settings::Set", key, value);
}
