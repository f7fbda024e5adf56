#pragma once

#include "drive/Driver.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

// The whole game behind its driver, for tests that mix script lines with calls into the running game.
class GameTest : public testing::Test
{
protected:
    void TearDown() override { m_Driver.Quit(); }

    // Runs script lines and gives what they printed. A line that fails ends the test; `include` looks in tests/play.
    std::vector<std::string> Play(std::string_view script)
    {
        m_Printed.clear();
        m_Driver.Run(script, Paths::Join(Paths::ExecutableFolder(), "test-resources/../play/test"));
        return m_Printed;
    }

    std::vector<std::string> m_Printed;
    Driver m_Driver{[this](const std::string& line) { m_Printed.push_back(line); }};
};
