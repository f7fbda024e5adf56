/*
 * Replaces the dollar references in a text by recursive descent. Run copies plain text up to each
 * dollar sign and lets Reference read what follows: a name, or a bracket of arithmetic, where Sum,
 * Product and Factor call each other in order of precedence. All of them eat from the front of
 * m_Rest. A fault does not stop them at once but clears m_IsSound for good, and Run then gives
 * nothing.
 */
#include "engine/scene/layout/Parameters.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <utility>

namespace
{
// Reads a text from left to right; any fault makes the whole of it fail.
class Substituter
{
public:
    Substituter(std::string_view text, const Parameters& parameters) : m_Rest(text), m_Parameters(parameters) {}

    std::optional<std::string> Run()
    {
        std::string result;
        while (!m_Rest.empty() && m_IsSound)
        {
            result += TakeWhile([](char c) { return c != '$'; });
            if (Accept('$'))
                result += Reference();
        }
        return m_IsSound ? std::optional(result) : std::nullopt;
    }

private:
    std::string Reference()
    {
        if (Accept('$'))
            return "$";
        // The bracket is left for Factor, which reads just that one: "$(1+2)*3" yields the value 3
        // followed by the text "*3". Adding 0.0f turns a negative zero into a plain one.
        if (m_Rest.starts_with('('))
            return Strings::ToString(static_cast<float>(Factor()) + 0.0f);
        // A bare name runs on over letters, digits and underscores: "$ax" asks for "ax", "${a}x"
        // for "a".
        if (!Accept('{'))
            return ValueOf(Word());
        const std::string_view name = TakeWhile([](char c) { return c != '}'; });
        Require(Accept('}'));
        return ValueOf(name);
    }

    // Works from left to right, so 10 - 3 - 2 is 5.
    double Sum()
    {
        double value = Product();
        for (;;)
        {
            if (AcceptSign('+'))
                value += Product();
            else if (AcceptSign('-'))
                value -= Product();
            else
                return value;
        }
    }

    // The three operators rank equally: 7 % 4 * 2 is 3 * 2 = 6. fmod keeps the sign of the
    // dividend, so -7 % 4 is -3.
    double Product()
    {
        double value = Factor();
        for (;;)
        {
            if (AcceptSign('*'))
                value *= Factor();
            else if (AcceptSign('/'))
                value /= Factor();
            else if (AcceptSign('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor()
    {
        if (AcceptSign('-'))
            return -Factor();
        if (AcceptSign('('))
        {
            const double value = Sum();
            Require(AcceptSign(')'));
            return value;
        }

        const std::string_view digits = TakeWhile([](char c) { return std::isdigit(c) || c == '.'; });
        const std::string_view name = digits.empty() ? Word() : std::string_view();
        // Takes only the next factor: floor(7/2) is 3, but floor 7/2 is 7/2 = 3.5. In arithmetic
        // the word hides a parameter of the same name.
        if (name == "floor")
            return std::floor(Factor());
        // A parameter's text must be a number by itself; it is not worked out as arithmetic.
        const std::optional<double> number = Strings::ParseDouble(digits.empty() ? ValueOf(name) : digits);
        Require(number.has_value());
        return number.value_or(0);
    }

    std::string ValueOf(std::string_view name)
    {
        const auto found = m_Parameters.find(name);
        Require(found != m_Parameters.end());
        // After any fault `found` may be the end of the map, so it is read only while all is
        // sound.
        return m_IsSound ? found->second : std::string();
    }

    std::string_view Word()
    {
        return TakeWhile([](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    }

    std::string_view TakeWhile(bool (*matches)(char))
    {
        size_t length = 0;
        while (length < m_Rest.size() && matches(m_Rest[length]))
            ++length;
        // Moves m_Rest past the match and cuts the old rest down to it.
        return std::exchange(m_Rest, m_Rest.substr(length)).substr(0, length);
    }

    bool Accept(char expected)
    {
        const bool isThere = m_Rest.starts_with(expected);
        m_Rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    bool AcceptSign(char expected)
    {
        // Spaces are dropped even if the sign does not follow. Factor tries its signs first and so
        // finds digits or a name without spaces in front.
        TakeWhile([](char c) { return c == ' '; });
        return Accept(expected);
    }

    void Require(bool condition) { m_IsSound = m_IsSound && condition; }

    std::string_view m_Rest;
    const Parameters& m_Parameters;
    bool m_IsSound = true;
};
} // namespace

std::optional<std::string> Substitute(std::string_view text, const Parameters& parameters)
{
    return Substituter(text, parameters).Run();
}
