/*
 * Adds up a list of rewards by kind of prop and lights one labelled entry for each kind that has a
 * positive total. Show first clears what an earlier call left, then hands each total to ShowEntry,
 * which changes no entry but its own.
 */
#include "events/collection_offers/views/ContentsList.h"

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ContentsList);

void ContentsList::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Entry);
}

void ContentsList::Show(const std::vector<RewardInfo>& rewards)
{
    HideAll();
    for (size_t kind = 0; kind < m_Entry.size(); ++kind)
    {
        // Rewards of the same kind share one entry: counts of 2 and 3 give "x5".
        int total = 0;
        for (const RewardInfo& reward : rewards)
            if (reward.RewardType2PropType() == static_cast<PropType>(kind))
                total = SaturatingAdd(total, reward.m_Count);
        if (total > 0)
            ShowEntry(static_cast<PropType>(kind), Format("x{0}", total));
    }
}

void ContentsList::HideAll()
{
    for (const Ref<Node>& entry : m_Entry)
        entry->SetActive(false);
}

void ContentsList::ShowEntry(PropType kind, std::string_view label)
{
    // A negative kind would turn into a huge index, so the one check below covers both ends.
    const auto index = static_cast<size_t>(kind);
    if (index >= m_Entry.size())
        return;
    m_Entry[index]->SetActive(true);
    m_Entry[index]->GetComponentInChildren<Text>()->SetText(label);
}
