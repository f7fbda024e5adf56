/*
 * Keeps the latest revenues in memory and mirrors them to the store, one numbered key for each
 * entry.
 */
#include "sdk/ads/RevenueHistory.h"

#include "engine/core/Format.h"
#include "engine/storage/Store.h"

#include <algorithm>

namespace Zorvane
{
void RevenueHistory::SetSize(int64_t size)
{
    m_Size = static_cast<int>(std::clamp<int64_t>(size, 1, MaxSize));
}

void RevenueHistory::Add(double revenue)
{
    m_Revenues.push_back(revenue);
    const int surplus = static_cast<int>(m_Revenues.size()) - m_Size;
    // With a size of 3, a fourth revenue gives a surplus of 1: the oldest goes and keys 0 to 2 are
    // overwritten.
    if (surplus > 0)
        m_Revenues.erase(m_Revenues.begin(), m_Revenues.begin() + surplus);

    // The history has been shortened, so some keys would be left over.
    if (surplus > 1)
        for (int i = 0; i < MaxSize && Store::HasKey(Key(i)); ++i)
            Store::DeleteKey(Key(i));

    for (int i = 0; i < std::ssize(m_Revenues); ++i)
        Store::SetFloat(Key(i), static_cast<float>(m_Revenues[i]));
}

double RevenueHistory::Max()
{
    // A key that is absent is skipped rather than counted as 0.
    if (m_Revenues.empty())
        for (int i = 0; i < m_Size; ++i)
            if (Store::HasKey(Key(i)))
                m_Revenues.push_back(Store::GetFloat(Key(i)));
    return m_Revenues.empty() ? 0 : std::ranges::max(m_Revenues);
}

std::string RevenueHistory::Key(int index) const
{
    return Format(m_KeyPattern, m_Format, index);
}
} // namespace Zorvane
