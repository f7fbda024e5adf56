#pragma once

#include "engine/core/Random.h"

#include <string>
#include <string_view>
#include <vector>

// Ordering, measuring and shuffling of lists. Texts are measured and compared in UTF-16 units.
class ExtensionMethodList
{
public:
    // -1, 0 or 1. The longer text is the greater, so texts of digits compare as numbers.
    static int Compare(std::string_view left, std::string_view right);
    static void Sort(std::vector<std::string>& texts, bool isForward = true);
    // The length of all texts, with `addSpace` as if joined by blanks.
    static int Total(const std::vector<std::string>& texts, bool addSpace);

    template <class T>
    static std::vector<T> Clone(const std::vector<T>& items)
    {
        return items;
    }

    // Unlike Random::Shuffle, this leaves no item in its place.
    template <class Items>
    static void Shuffle(Items& items)
    {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[Random::Range(0, i)]);
    }
};
