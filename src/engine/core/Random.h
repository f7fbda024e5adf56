#pragma once

#include "engine/core/Math.h"

#include <iterator>
#include <utility>

// A stream of random draws that is the same on every machine for the same seed.
class RandomGenerator
{
public:
    explicit RandomGenerator(uint64_t seed) : m_State(seed) {}

    uint64_t Bits();
    // From `min` up to but without `max`; `min` if they are equal. With the ends swapped it still never gives `max`.
    int Range(int min, int max);
    float Range(float min, float max);
    // From 0 up to but without 1.
    float Value();
    double Double();

private:
    uint64_t m_State;
};

// The game's one stream of random draws. It starts from a fixed seed; the real game seeds it by chance.
class Random
{
public:
    static void Seed(uint64_t seed);
    static void SeedByChance();
    static RandomGenerator& Generator();

    // From `min` up to but without `max`; `min` if they are equal.
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    // From 0 up to but without 1.
    static float Value() { return Generator().Value(); }
    static double Double() { return Generator().Double(); }
    static bool Chance(float probability) { return Value() < probability; }
    // A place in a collection of `count` items.
    static int Index(size_t count) { return Range(0, static_cast<int>(count)); }

    // `items` must not be empty.
    template <class Items>
    static const auto& Pick(const Items& items)
    {
        return items[Index(std::size(items))];
    }

    template <class Items>
    static void Shuffle(Items& items)
    {
        for (size_t count = std::size(items); count > 1; --count)
            std::swap(items[count - 1], items[Index(count)]);
    }
};
