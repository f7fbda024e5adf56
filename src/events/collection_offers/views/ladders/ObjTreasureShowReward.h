#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class ContentsList;

// The bubble that tells what a chest on a ladder holds. Its parent is the room it keeps within.
class ObjTreasureShowReward : public Component
{
public:
    // Opens it over that world position, or closes it if it is open. It takes no request while it does either.
    void Show(const std::vector<RewardInfo>& rewards, Vec2 chestPosition);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    enum class AniStatus
    {
        None,
        Show,
        ShowComplete,
        Hide,
        HideComplete,
    };

    void PointAt(Vec2 worldPosition);
    void ShowAni();
    void HideAni();

    Ref<Node> m_RectContent;
    Ref<Node> m_Bubble;
    Ref<Node> m_Tail;
    Ref<ContentsList> m_Contents;

    AniStatus m_AniStatus = AniStatus::None;
    Tween m_Motion;
};
