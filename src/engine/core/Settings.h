#pragma once

#include "engine/core/Json.h"

// Deployment values under flat, dotted keys. resources/settings.json names every key and gives its kind and default;
// reading any other key is a content error.
class Settings
{
public:
    // Lays the data folder's settings.json, then each "KEY=VALUE", over the defaults. A list's VALUE is JSON or
    // comma-separated. Throws StartError for an unreadable file, an unknown key or a value of the wrong kind.
    static void Load(const std::string& dataFolder, const std::vector<std::string>& overrides = {});

    static std::string Text(std::string_view key);
    static int Int(std::string_view key);
    static float Float(std::string_view key);
    static bool Flag(std::string_view key);
    static std::vector<std::string> List(std::string_view key);
    // A setting of any shape.
    static Json Value(std::string_view key);

    // Changes one for this run. Throws like Load().
    static void Set(std::string_view key, const Json& value);
};
