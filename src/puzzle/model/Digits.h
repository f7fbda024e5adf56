#pragma once

#include <array>

// The numbers that cells hold, and which of them go together.
namespace Digits
{
inline constexpr int PairSum = 10;
// The one digit that is its own complement, and so the hardest to pair.
inline constexpr int Five = 5;

inline constexpr std::array All = {1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array WithoutFive = {1, 2, 3, 4, 6, 7, 8, 9};

// Two digits that sum to ten. Any two cells whose digits come from one row can be merged.
struct PairRow
{
    int low = 0;
    int high = 0;

    constexpr bool operator==(const PairRow&) const = default;
    constexpr bool Has(int digit) const { return digit == low || digit == high; }
};

inline constexpr std::array<PairRow, 5> PairTable = {{{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}}};
// How many digits one copy of the table deals.
inline constexpr int PairTableDigits = 2 * PairTable.size();

constexpr bool IsDigit(int value)
{
    return value >= All.front() && value <= All.back();
}

constexpr int Complement(int digit)
{
    return PairSum - digit;
}
} // namespace Digits
