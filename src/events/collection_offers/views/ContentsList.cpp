#include "events/collection_offers/views/ContentsList.h"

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
    for (size_t kind = 0; kind < m_Entry.size(); ++kind)
    {
        int total = 0;
        for (const RewardInfo& reward : rewards)
            if (reward.RewardType2PropType() == static_cast<PropType>(kind))
                total += reward.m_Count;
        m_Entry[kind]->SetActive(total > 0);
        m_Entry[kind]->GetComponentInChildren<Text>()->SetText(Format("x{0}", total));
    }
}
