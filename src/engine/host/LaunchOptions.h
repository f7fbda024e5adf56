#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// What the command line says about a run of the game.
struct LaunchOptions
{
    // An option that only one of the programs has. A name without dashes is a plain argument.
    struct Extra
    {
        std::string m_Name;
        std::string m_Description;
        std::string* m_Value;
    };

    // Takes in `arguments`, which are without the program's name. False if they only asked for the help or the
    // version, which has then been printed. Throws StartError if they are wrong.
    bool Parse(const std::string& program, std::vector<std::string> arguments, const std::vector<Extra>& extras = {});

    std::string m_DataFolder;
    std::optional<Vec2Int> m_Size;
    std::vector<std::string> m_Settings;
    bool m_OpensEditor = false;
};
