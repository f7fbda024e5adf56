#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// What a newbie task or one of Dizi's steps pays: an icon over "+35", or over "15m". Their tables count a timed reward
// in seconds.
class EventRewardView : public Component
{
public:
    // Lets a reward that has been granted float up from `place`. `done` runs when it is gone.
    static void Pop(const SceneObject& place, const RewardInfo& reward, Callback<void()> done = {});
    // Adds such a flight for each reward to the sequence, one shortly after the other.
    static void AppendPops(Sequence sequence, const SceneObject& place, const std::vector<RewardInfo>& rewards);

    void Show(const RewardInfo& reward);
    void SetCountColor(Color color);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_PropIcon;
    Ref<Node> m_LimitTextGroup;
    Ref<Text> m_LimitText;
    Ref<Text> m_RewardNumText;
};
