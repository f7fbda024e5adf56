/*
 * Collects the samples that static objects register at start-up in one list, and searches it by
 * dialog path and sample name.
 */
#include "drive/DialogSamples.h"

namespace
{
std::vector<DialogSamples::Sample>& AllSamples()
{
    // Created on first use, because the order in which static objects of different files are built
    // is not fixed and a sample may register before anything else here runs.
    static std::vector<DialogSamples::Sample> samples;
    return samples;
}
} // namespace

DialogSamples::DialogSamples(std::initializer_list<Sample> samples)
{
    AllSamples().insert(AllSamples().end(), samples);
}

std::optional<AnyList> DialogSamples::For(std::string_view path, std::string_view name)
{
    for (const Sample& sample : AllSamples())
        if (sample.m_Path == path && (name.empty() || sample.m_Name == name))
            return sample.m_Parameters();
    return name.empty() ? std::optional(AnyList()) : std::nullopt;
}

std::vector<std::string_view> DialogSamples::NamesFor(std::string_view path)
{
    std::vector<std::string_view> names;
    // The first sample is listed under an empty name even if it has one, since For finds it that
    // way.
    for (const Sample& sample : AllSamples())
        if (sample.m_Path == path)
            names.push_back(names.empty() ? std::string_view() : sample.m_Name);
    return names.empty() ? std::vector<std::string_view>{{}} : names;
}
