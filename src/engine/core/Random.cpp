#include "engine/core/Random.h"

#include "engine/core/Global.h"

#include <limits>
#include <random>

namespace
{
struct SharedStream
{
    RandomGenerator m_Generator{0};
};

// The top bits of a draw, as many as the type holds exactly.
template <class Real>
Real Fraction(uint64_t bits)
{
    constexpr int digits = std::numeric_limits<Real>::digits;
    return std::ldexp(static_cast<Real>(bits >> (64 - digits)), -digits);
}
} // namespace

// SplitMix64. The standard library's distributions differ from one vendor to the next, so none is used.
uint64_t RandomGenerator::Bits()
{
    uint64_t mixed = m_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int min, int max)
{
    if (min == max)
        return min;
    const auto step = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(int64_t{max} - min)));
    return static_cast<int>(min < max ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max)
{
    return static_cast<float>(min + (double{max} - min) * Double());
}

float RandomGenerator::Value()
{
    return Fraction<float>(Bits());
}

double RandomGenerator::Double()
{
    return Fraction<double>(Bits());
}

void Random::Seed(uint64_t seed)
{
    Generator() = RandomGenerator(seed);
}

void Random::SeedByChance()
{
    std::random_device device;
    Seed(uint64_t{device()} << 32 | device());
}

RandomGenerator& Random::Generator()
{
    return Global<SharedStream>().m_Generator;
}
