#pragma once

#include <optional>
#include <string>

class CheckerBoard;

// Compares a board that has come to rest with its rules: every row must stand in its place, and every cell must look
// as a view that is newly given that cell does. Gives the first difference, or nothing.
std::optional<std::string> FindBoardFault(const CheckerBoard& board);
