#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// A granted reward that pops up, floats away and destroys itself.
class PropRewardAni : public Component
{
public:
    static constexpr auto LayoutPath = "Prefab/PropRewardAni";

    // Makes one under `parent`, at a local position, and shows it.
    static void Pop(const SceneObject* parent, Vec2 position, RewardType rewardType, int num,
                    Callback<void()> doneAction = {});

    // Where one of several that pop together goes: in pairs from the top down, `spread` to either side and apart. The
    // first of an odd count stands in the middle.
    static Vec2 PlaceAmong(int index, int count, Vec2 spread);

    // The amount of a timed reward is in minutes.
    void Show(RewardType rewardType, int num, Callback<void()> doneAction = {});
    // Plays the popup for the reward last given to Show.
    void ShowUI();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Content;
    Ref<Image> m_ImgProp;
    Ref<Text> m_TxtNum;
    Ref<Node> m_LimitObj;
    Ref<Text> m_TxtLimitTime;

    RewardType m_RewardType = RewardType::Coin;
    int m_Num = 0;
    Callback<void()> m_DoneAction;
};
