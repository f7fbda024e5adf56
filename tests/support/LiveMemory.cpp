#include "support/LiveMemory.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <span>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace
{
constexpr double Megabyte = 1024.0 * 1024.0;

size_t Mean(std::span<const size_t> samples)
{
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), size_t{0}) / samples.size();
}
} // namespace

size_t LiveMemory::HeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t LiveMemory::ResidentBytes()
{
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::string LiveMemory::Trend::Growth(size_t slackBytes) const
{
    const size_t quarter = m_Heap.size() / 4;
    if (quarter == 0)
        return "too few samples to tell";
    const std::span<const size_t> samples(m_Heap);
    const size_t before = Mean(samples.subspan(quarter, quarter));
    const size_t after = Mean(samples.subspan(samples.size() - quarter));
    if (after <= before + slackBytes)
        return {};
    return Format("the heap grew from {0:F1} MB to {1:F1} MB on average between the second and last quarters of {2} "
                  "samples ({3})",
                  before / Megabyte, after / Megabyte, m_Heap.size(), Summary());
}

std::string LiveMemory::Trend::Summary() const
{
    if (m_Heap.empty())
        return "no samples";
    const auto [least, most] = std::ranges::minmax(m_Heap);
    return Format("heap {0:F1} MB at first, {1:F1} MB at last, {2:F1} to {3:F1} MB; resident {4:F1} MB at first, "
                  "{5:F1} MB at last",
                  m_Heap.front() / Megabyte, m_Heap.back() / Megabyte, least / Megabyte, most / Megabyte,
                  m_Resident.front() / Megabyte, m_Resident.back() / Megabyte);
}
