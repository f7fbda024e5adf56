#pragma once

#include "engine/core/Global.h"

#include <gtest/gtest.h>

// For tests that need no scene: each begins and ends as in a fresh process.
class GlobalsTest : public testing::Test
{
protected:
    GlobalsTest() { Globals::Reset(); }
    ~GlobalsTest() override { Globals::Reset(); }
};
