/*
 * Reads the command line with CLI11 into LaunchOptions, checks the window size itself and hands
 * errors on as StartError.
 */
#include "engine/host/LaunchOptions.h"

#include "engine/core/Settings.h"
#include "engine/core/StartError.h"
#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

namespace
{
constexpr int MinSide = 180;
constexpr int MaxSide = 8192;

Vec2Int ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](size_t index) {
        // A missing side, or one that is not a number, counts as 0, which the range check refuses:
        // "1080x1920" passes, "1080" and "1080xabc" throw.
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < MinSide || pixels > MaxSide)
            throw StartError(Format("--size {0}: expected WxH, each from {1} to {2}", text, MinSide, MaxSide));
        return pixels;
    };
    return {side(0), side(1)};
}
} // namespace

bool LaunchOptions::Parse(const std::string& program, std::vector<std::string> arguments,
                          const std::vector<Extra>& extras)
{
    CLI::App app("Moonsum: pair the digits that match or sum to ten.", program);
    std::string size;
    std::vector<std::string> settings;
    app.add_option("--data-dir", m_DataFolder, "Where saved games, settings and logs are kept")->type_name("DIR");
    app.add_option("--size", size, "The size of the window")->type_name("WxH");
    // Each --set takes one value, so a plain argument after it is not swallowed.
    app.add_option("--set", settings, "Overrides a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
    app.add_flag("--editor", m_OpensEditor, "Opens the level block editor");
    // A function, so the setting is read only when the version is asked for.
    app.set_version_flag("--version", [&] { return program + ' ' + Settings::Text("version"); });
    for (const Extra& extra : extras)
        app.add_option(extra.m_Name, *extra.m_Value, extra.m_Description);

    try
    {
        // The parser takes them from the back.
        std::ranges::reverse(arguments);
        app.parse(arguments);
    }
    catch (const CLI::Success& request)
    {
        // Help and version requests arrive as CLI::Success, itself a ParseError, so it must be
        // caught first. This prints them.
        app.exit(request);
        return false;
    }
    catch (const CLI::ParseError& error)
    {
        throw StartError(Format("{0} (see --help)", error.what()));
    }

    // Without --size, m_Size is left as it was.
    if (!size.empty())
        m_Size = ParseSize(size);
    m_Settings.insert(m_Settings.end(), settings.begin(), settings.end());
    return true;
}
