#pragma once

#include <span>
#include <utility>
#include <vector>

class RandomGenerator;

// Draws a number of different rows from a reward table, by their ids. It gives all rows if there are too few, and
// none without a generator.
class RandomWeight
{
public:
    using ScoredIds = std::vector<std::pair<int, int>>;

    explicit RandomWeight(int num) : m_Num(num) {}

    int Num() const { return m_Num; }

    // Each row scores a roll times its weight, and the best win. A heavy row so wins more often than its share of the
    // weights suggests.
    std::vector<int> WeightRandomExtract(RandomGenerator* random, std::span<const int> ids,
                                         std::span<const int> weights) const;
    // All rows have the same chance.
    std::vector<int> RandomExtract(RandomGenerator* random, std::span<const int> ids) const;
    // The highest score first; equal ones keep their order.
    static ScoredIds SortByValue(ScoredIds scores);

private:
    int m_Num;
};
