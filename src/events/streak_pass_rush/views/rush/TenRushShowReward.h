#pragma once

#include "app/definitions/RewardInfo.h"
#include "app/ui/BubbleMotion.h"
#include "engine/scene/Component.h"

class RewardView;

// The bubble that shows a rank's prize over the button that asked for it, "Prefab/TenRush/ShowReward".
class TenRushShowReward : public Component
{
public:
    // An open bubble closes first, and opens again only if `diff` says that another button asks.
    void Show(const std::vector<RewardInfo>& rewards, Vec2 worldPosition, bool diff);
    // Coins alone, with a label of the caller's own.
    void ShowRandomCoin(const std::string& message, Vec2 worldPosition, bool diff);
    // Closes a bubble that is fully open.
    void OnClose();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    struct Request
    {
        std::vector<RewardMessage> m_Rewards;
        Vec2 m_WorldPosition;
        // Set for a range of coins, which is drawn as it is given.
        std::optional<std::string> m_CoinMessage;
    };

    void Ask(Request request, bool diff);
    void InitUI();
    void DrawUI(const std::vector<RewardMessage>& rewards);
    void DrawRewardPropUI(const RewardMessage& reward);
    void DrawCoinUI(const std::string& message);
    void ShowAni(const Request& request);
    void HideAni();

    Ref<Node> m_RectContent;
    Ref<RewardView> m_ObjBomb;
    Ref<RewardView> m_ObjHammer;
    Ref<RewardView> m_ObjUndo;
    Ref<RewardView> m_ObjRocket;
    Ref<RewardView> m_ObjCoin;

    std::optional<BubbleMotion> m_Motion;
    // What opens once the bubble has closed.
    std::optional<Request> m_Next;
};
