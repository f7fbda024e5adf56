#pragma once

#include "sdk/core/AdReport.h"

#include <vector>

namespace Zorvane
{
// The revenues of the latest fills, oldest first, kept from one run to the next. The stored ones are read only when
// the maximum is asked for before anything was added.
class RevenueHistory
{
public:
    static constexpr int DefaultSize = 3;
    static constexpr int MaxSize = 100;

    // `keyPattern` takes the format and an index.
    RevenueHistory(const char* keyPattern, AdFormat format) : m_KeyPattern(keyPattern), m_Format(format) {}

    // Held to 1..MaxSize. It takes effect with the next Add().
    void SetSize(int64_t size);
    void Add(double revenue);
    // 0 when there is none.
    double Max();

    const std::vector<double>& Revenues() const { return m_Revenues; }
    bool IsEmpty() const { return m_Revenues.empty(); }

private:
    std::string Key(int index) const;

    const char* m_KeyPattern;
    AdFormat m_Format;
    int m_Size = DefaultSize;
    std::vector<double> m_Revenues;
};
} // namespace Zorvane
