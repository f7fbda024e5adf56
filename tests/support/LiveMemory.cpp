/*
 * Measures the process's memory and judges from samples whether it keeps growing. Trend compares
 * the average of the second quarter of a run with that of the last, which evens out single peaks.
 * Both sample lists are filled together, so they have the same length and one check for emptiness
 * covers both.
 */
#include "support/LiveMemory.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <span>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime, whose header not every compiler brings.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
constexpr bool IsUnderAddressSanitizer = true;
#else
#include <malloc.h>
constexpr bool IsUnderAddressSanitizer = false;
#endif

namespace
{
constexpr double Megabyte = 1024.0 * 1024.0;

size_t Mean(std::span<const size_t> samples)
{
    // Guards the division, since a quarter of fewer than four samples is empty.
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), size_t{0}) / samples.size();
}
} // namespace

size_t LiveMemory::HeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // The allocator maps very large blocks separately and leaves them out of uordblks, so both
    // figures are needed.
    return info.uordblks + info.hblkhd;
#endif
}

size_t LiveMemory::ResidentBytes()
{
    size_t pages = 0;
    size_t resident = 0;
    // The first two fields are the total and the resident size, in pages. If the read fails, the
    // result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::string LiveMemory::Trend::Growth(size_t slackBytes) const
{
    // The text is not empty, so a run that is too short does not pass for a flat one.
    if (m_Heap.size() < 4)
        return "too few samples to tell";
    std::vector<std::pair<std::string_view, const std::vector<size_t>*>> watched = {{"heap", &m_Heap}};
    if (!IsUnderAddressSanitizer)
        watched.emplace_back("resident memory", &m_Resident);
    for (const auto& [what, samples] : watched)
    {
        const auto [before, after] = Quarters(*samples);
        // The slack is added instead of subtracting the sizes, which are unsigned and would wrap
        // if memory had shrunk. With 100 MB before and 5 MB of slack, 105 passes and 106 is
        // reported.
        if (after > before + slackBytes)
            return Format("the {0} grew by {1:F1} MB between the second and last quarters of the run ({2})", what,
                          (after - before) / Megabyte, Summary());
    }
    return {};
}

std::pair<size_t, size_t> LiveMemory::Trend::Quarters(const std::vector<size_t>& samples)
{
    // Ten samples give quarters of two: indexes 2 and 3 against 8 and 9. Any remainder falls in
    // the ignored middle.
    const size_t quarter = samples.size() / 4;
    const std::span<const size_t> all(samples);
    return {Mean(all.subspan(quarter, quarter)), Mean(all.subspan(samples.size() - quarter))};
}

std::string LiveMemory::Trend::Summary() const
{
    if (m_Heap.empty())
        return "no samples";
    const auto [least, most] = std::ranges::minmax(m_Heap);
    // With one to three samples these averages are 0, while the first and last values are still
    // real.
    const auto [second, last] = Quarters(m_Heap);
    const auto [residentSecond, residentLast] = Quarters(m_Resident);
    return Format("{0} samples; heap {1:F1} MB at first, {2:F1} MB at last, {3:F1} to {4:F1} MB, {5:F1} MB on average "
                  "in the second quarter and {6:F1} MB in the last; resident {7:F1} MB at first, {8:F1} MB at last, "
                  "{9:F1} MB on average in the second quarter and {10:F1} MB in the last",
                  m_Heap.size(), m_Heap.front() / Megabyte, m_Heap.back() / Megabyte, least / Megabyte, most / Megabyte,
                  second / Megabyte, last / Megabyte, m_Resident.front() / Megabyte, m_Resident.back() / Megabyte,
                  residentSecond / Megabyte, residentLast / Megabyte);
}
