#pragma once

#include "engine/core/Math.h"

#include <stdexcept>
#include <string>
#include <vector>

// Why a script cannot go on.
class DriveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One line of a script. Its arguments count from 0; asking for one that is missing or malformed throws DriveError.
class Command
{
public:
    explicit Command(std::string_view line);

    const std::string& Name() const { return m_Name; }
    int Count() const { return static_cast<int>(m_Arguments.size()); }
    const std::vector<std::string>& Arguments() const { return m_Arguments; }

    const std::string& Word(int index) const;
    int Integer(int index) const;
    float Number(int index) const;
    float Seconds(int index) const;
    // Two numbers, in canvas units from the top left, as a screen point.
    Vec2 Point(int index) const;
    // "on" or "off".
    bool Switch(int index) const;
    // The line from that argument on, blanks included; empty if it has ended.
    std::string Rest(int index) const;

private:
    std::string m_Line;
    std::string m_Name;
    std::vector<std::string> m_Arguments;
};
