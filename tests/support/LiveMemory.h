#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// How much memory the process holds, for runs that must not grow as they go on.
namespace LiveMemory
{
// The heap blocks in use now, as the allocator counts them (under the address sanitizer, as it counts them).
size_t HeapBytes();
// The pages that are resident.
size_t ResidentBytes();

// Samples taken across a long run.
class Trend
{
public:
    void Sample() { m_Heap.push_back(HeapBytes()), m_Resident.push_back(ResidentBytes()); }
    size_t Count() const { return m_Heap.size(); }

    // Empty if the heap stays flat: once the first quarter of the samples has warmed the caches, the last quarter
    // holds no more than the second one did, give or take `slackBytes`. So must the resident pages, which also hold
    // what the heap does not count, such as the graphics driver's; but not under the address sanitizer, whose
    // quarantine of freed blocks fills them by a few hundred megabytes whatever the program does. Otherwise it says
    // what grew, and by how much.
    std::string Growth(size_t slackBytes) const;
    // The first and last samples, for the record.
    std::string Summary() const;

private:
    // The mean of the second quarter of the samples, and of the last.
    static std::pair<size_t, size_t> Quarters(const std::vector<size_t>& samples);

    std::vector<size_t> m_Heap;
    std::vector<size_t> m_Resident;
};
} // namespace LiveMemory
