/*
 * Takes the query part out of an address and turns it into a map that Get searches by name. Decode
 * splits first and unescapes afterwards, while ParseQueryString keeps the text as written.
 * CanDecode tells beforehand whether the escapes are well formed.
 */
#include "sdk/core/LinkQuery.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
std::string_view QueryOf(std::string_view address)
{
    // The fragment goes first, so a "?" after the "#" cannot start a query.
    address = address.substr(0, address.find('#'));
    const size_t mark = address.find('?');
    return mark == std::string_view::npos ? std::string_view() : address.substr(mark + 1);
}

std::string Unescape(std::string_view text)
{
    // "+" must be replaced before decoding, or an escaped plus would become a space too: "a+b%2Bc"
    // gives "a b+c".
    return Strings::PercentDecode(Strings::Replace(text, "+", " "));
}

bool StartsWithHexByte(const std::string& text)
{
    // With hex digits only, the search gives npos and the size decides: "4" gives 1 and fails,
    // "41" gives 2 and passes.
    return std::min(text.size(), text.find_first_not_of("0123456789abcdefABCDEF")) >= 2;
}
} // namespace

LinkQuery LinkQuery::Decode(std::string_view address)
{
    LinkQuery query;
    for (const std::string& pair : Strings::Split(QueryOf(address), '&'))
    {
        // Splitting precedes unescaping, so "%26" and "%3D" stay inside a name or value. A pair
        // without "=" is dropped.
        if (const size_t equals = pair.find('='); equals != std::string::npos)
            query.m_Values[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
    }
    return query;
}

LinkQuery LinkQuery::ParseQueryString(std::string_view address)
{
    LinkQuery query;
    for (const std::string& pair : Strings::Split(QueryOf(address), '&'))
    {
        if (const std::vector<std::string> parts = Strings::Split(pair, '='); parts.size() == 2)
            query.m_Values[parts[0]] = parts[1];
    }
    return query;
}

bool LinkQuery::CanDecode(std::string_view address)
{
    const std::vector<std::string> pieces = Strings::Split(QueryOf(address), '%');
    // The first piece stands before any "%", so it is not tested.
    return std::all_of(pieces.begin() + 1, pieces.end(), StartsWithHexByte);
}

std::string LinkQuery::Get(const std::string& name, std::string_view fallback) const
{
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}
} // namespace Zorvane
