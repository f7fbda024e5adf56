/*
 * Tries each operation with the compiler's overflow checks and, if it does not fit, picks the
 * nearer end of the range from the operands' signs. The type comes from the left operand alone,
 * and the right one converts to it.
 */
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Integer arithmetic that stops at the ends of the type's range instead of wrapping round.

template <std::signed_integral T>
constexpr T SaturatingAdd(T left, std::type_identity_t<T> right)
{
    T sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    // A sum overflows only if both signs agree, so one tells the direction: in int8_t, 100 + 100
    // gives 127.
    return right < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T left, std::type_identity_t<T> right)
{
    T difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    return right > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T left, std::type_identity_t<T> right)
{
    T product = 0;
    if (!__builtin_mul_overflow(left, right, &product))
        return product;
    // Neither factor can be zero here, so unlike signs mean a product that is too low.
    return (left < 0) != (right < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Drops any fraction; a value that is not a number gives 0.
template <std::signed_integral T, class From>
constexpr T SaturatingCast(From value)
{
    // The limits are checked before the cast, which is undefined for a floating-point value
    // outside T.
    const auto wide = static_cast<long double>(value);
    if (wide >= std::numeric_limits<T>::max())
        return std::numeric_limits<T>::max();
    if (wide <= std::numeric_limits<T>::min())
        return std::numeric_limits<T>::min();
    // Not-a-number fails both comparisons above and differs from itself.
    return wide == wide ? static_cast<T>(value) : 0;
}
