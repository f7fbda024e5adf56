#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Zorvane
{
// The name=value pairs in an address, between its first "?" and any "#". Of two with one name, the later holds.
class LinkQuery
{
public:
    // With "+" and percent escapes decoded.
    static LinkQuery Decode(std::string_view address);
    // As written, and without the pairs that hold another "=": for a query that cannot be decoded.
    static LinkQuery ParseQueryString(std::string_view address);
    // Every "%" in the query begins an escape.
    static bool CanDecode(std::string_view address);

    std::string Get(const std::string& name, std::string_view fallback) const;

private:
    std::map<std::string, std::string> m_Values;
};
} // namespace Zorvane
