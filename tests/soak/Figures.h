#pragma once

#include <gtest/gtest.h>

#include <iostream>

// A figure of a long run, kept in the test's XML record and printed as well, so that `./run soak` shows what it found.
template <class T>
void ReportFigure(const std::string& name, const T& value)
{
    testing::Test::RecordProperty(name, value);
    std::cout << "    " << name << ": " << value << std::endl;
}
