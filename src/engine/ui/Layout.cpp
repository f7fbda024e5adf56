/*
 * Keeps a list of enabled controllers and applies the stale ones until a round finds nothing left
 * to do. RunPass works on that list once a frame, while RebuildNow gathers the enabled controllers
 * under one node and applies each at least once. Both end in Settle, which goes from the deepest
 * node upwards. PreferredSize is what a parent asks about a child while it is being laid out.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Global.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace
{
// Sizes travel up in one round but down only a level a round. Sizes that feed each other go on in the next frame.
constexpr int MaxRounds = 8;

struct LiveControllers
{
    std::vector<Ref<LayoutController>> m_All;
};

int DepthOf(const LayoutController* controller)
{
    int depth = 0;
    for (const Node* node = controller->Parent(); node; node = node->Parent())
        ++depth;
    return depth;
}

Vec2 ContentSize(const Node& node)
{
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->IsEnabled())
        return group->PreferredSize();
    if (const auto* graphic = node.GetComponent<Graphic>(); graphic && graphic->IsEnabled())
        if (const Vec2 size = graphic->PreferredSize(); size != Vec2{})
            return size;
    return node.Size();
}
} // namespace

void LayoutController::OnEnable()
{
    // The pass drops those that are no longer live, so one that was only hidden briefly is still listed.
    auto& live = Global<LiveControllers>().m_All;
    if (std::ranges::find(live, this, &Ref<LayoutController>::Get) == live.end())
        live.emplace_back(this);
}

void Layout::RunPass()
{
    auto& live = Global<LiveControllers>().m_All;
    std::erase_if(live, [](const LayoutController* each) { return !each || !each->IsLive(); });
    if (std::ranges::any_of(live, [](LayoutController* each) { return each->IsStale(); }))
        Settle({live.begin(), live.end()}, false);
}

void Layout::RebuildNow(const SceneObject& node)
{
    std::vector<LayoutController*> controllers = node.GetComponentsInChildren<LayoutController>();
    std::erase_if(controllers, [](const LayoutController* each) { return !each->IsEnabled(); });
    Settle(std::move(controllers), true);
}

void Layout::Settle(std::vector<LayoutController*> controllers, bool isForced)
{
    // Deepest first, so that a group at depth 3 has its new size before the one at depth 2
    // measures it.
    std::ranges::stable_sort(controllers, std::greater(), DepthOf);
    bool hasChanged = true;
    for (int round = 0; hasChanged && round < MaxRounds; ++round)
    {
        hasChanged = false;
        for (LayoutController* controller : controllers)
        {
            // Forcing covers the first round alone. If it went on, every round would count as a
            // change and all of MaxRounds would be used up.
            if ((isForced && round == 0) || controller->IsStale())
            {
                controller->Apply();
                hasChanged = true;
            }
        }
    }
}

Vec2 Layout::PreferredSize(const Node& node)
{
    const auto* element = node.GetComponent<LayoutElement>();
    return element ? element->Overrule(ContentSize(node)) : ContentSize(node);
}
