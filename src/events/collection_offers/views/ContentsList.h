#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

// What a chest or an egg holds, "Prefab/ContentsList": one entry for each kind of prop in it, with the total.
class ContentsList : public Component
{
public:
    void Show(const std::vector<RewardInfo>& rewards);
    void HideAll();
    // A kind without an entry shows nothing.
    void ShowEntry(PropType kind, std::string_view label);

protected:
    void Bind(Fields& fields) override;

private:
    // By PropType.
    std::vector<Ref<Node>> m_Entry;
};
