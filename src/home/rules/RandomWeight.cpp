/*
 * Draws up to m_Num rows and returns their ids in the order in which they won. The weighted draw
 * scores all rows once and takes the best, while the even draw picks one at a time from a
 * shrinking list.
 */
#include "home/rules/RandomWeight.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace
{
constexpr int RollSides = 100;
} // namespace

std::vector<int> RandomWeight::WeightRandomExtract(RandomGenerator* random, std::span<const int> ids,
                                                   std::span<const int> weights) const
{
    if (!random)
        return {};
    // From the last row up, so that the later row wins a tie.
    ScoredIds scores;
    // Rolls run from 0 to 99, so weight 20 scores at most 1980 and weight 10 at most 990. Surplus
    // entries of the longer list are ignored.
    for (size_t row = std::min(ids.size(), weights.size()); row-- > 0;)
        scores.emplace_back(ids[row], random->Range(0, RollSides) * weights[row]);

    std::vector<int> drawn;
    for (const auto& [id, score] : SortByValue(std::move(scores)))
        if (std::ssize(drawn) < m_Num)
            drawn.push_back(id);
    return drawn;
}

std::vector<int> RandomWeight::RandomExtract(RandomGenerator* random, std::span<const int> ids) const
{
    std::vector<int> left(ids.begin(), ids.end());
    std::vector<int> drawn;
    while (random && std::ssize(drawn) < m_Num && !left.empty())
    {
        drawn.push_back(left[random->Range(0, static_cast<int>(left.size()))]);
        // This removes each copy of the id, so a repeated id is drawn once at most.
        std::erase(left, drawn.back());
    }
    return drawn;
}

RandomWeight::ScoredIds RandomWeight::SortByValue(ScoredIds scores)
{
    std::ranges::stable_sort(scores, std::greater(), &ScoredIds::value_type::second);
    return scores;
}
