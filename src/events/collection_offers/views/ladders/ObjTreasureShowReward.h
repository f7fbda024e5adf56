#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/BubbleMotion.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <optional>

class ContentsList;
struct EventInfo;

// The bubble that tells what a chest on a ladder holds. Its parent is the room it keeps within.
class ObjTreasureShowReward : public Component
{
public:
    // The totals of a chest by kind, in the order they are first met.
    using Rewards = OrderedMap<PropType, int>;

    // Opens it over that world position, or closes it if it is open. It takes no request while it does either.
    void Show(const Rewards& rewards, Vec2 chestPosition);
    void ShowAni();
    void HideAni();
    // Hides every entry but the coins', which says `message`.
    void DrawCoinUI(std::string_view message);
    void OnClose();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void HintHiden(const EventInfo& info);
    void DrawUI(const Rewards& rewards);
    void DrawRewardPropUI(PropType propType, int num);
    void PointAt(Vec2 worldPosition);

    Ref<Node> m_RectContent;
    Ref<Node> m_Bubble;
    Ref<Node> m_Tail;
    Ref<ContentsList> m_Contents;

    std::optional<BubbleMotion> m_Motion;
};
