/*
 * Splits a script line into a name and arguments and converts an argument when it is asked for.
 * The numeric readers and the switch go through Word, so a missing argument fails in the same way
 * for all of them.
 */
#include "drive/Command.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"

// The arguments are split from m_Line, which must therefore stay declared before them.
Command::Command(std::string_view line)
    : m_Line(Strings::Trim(line)), m_Arguments(Strings::Split(m_Line, ' ', Strings::Empties::Drop))
{
    // A blank line or a comment becomes a command with an empty name and no arguments.
    if (m_Arguments.empty() || m_Line.starts_with('#'))
    {
        m_Arguments.clear();
        return;
    }
    m_Name = m_Arguments.front();
    m_Arguments.erase(m_Arguments.begin());
}

const std::string& Command::Word(int index) const
{
    if (index >= Count())
        throw DriveError("an argument is missing");
    return m_Arguments[index];
}

int Command::Integer(int index) const
{
    if (const std::optional<int> value = Strings::ParseInt(Word(index)))
        return *value;
    throw DriveError(Format("\"{0}\" is not a whole number", Word(index)));
}

float Command::Number(int index) const
{
    // Infinity and NaN are refused even if they parse.
    if (const std::optional<float> value = Strings::ParseFloat(Word(index)); value && std::isfinite(*value))
        return *value;
    throw DriveError(Format("\"{0}\" is not a number", Word(index)));
}

float Command::Seconds(int index) const
{
    if (Number(index) < 0)
        throw DriveError("time cannot run backwards");
    return Number(index);
}

Vec2 Command::Point(int index) const
{
    const World& world = World::Instance();
    // Scripts count y downwards and the screen upwards: on a canvas 1000 high, y 200 becomes 800
    // before scaling.
    return Vec2{Number(index), world.CanvasSize().y - Number(index + 1)} * world.PixelsPerUnit();
}

bool Command::Switch(int index) const
{
    if (Word(index) != "on" && Word(index) != "off")
        throw DriveError("expected on or off");
    return Word(index) == "on";
}

std::string Command::Rest(int index) const
{
    size_t start = 0;
    // Each pass skips one word and the blanks after it, and the name is a word too. In "board
    // level 1", index 0 takes one pass and starts at "level".
    for (int word = 0; word <= index && start != std::string::npos; ++word)
        start = m_Line.find_first_not_of(' ', m_Line.find(' ', start));
    return start != std::string::npos ? m_Line.substr(start) : std::string();
}
