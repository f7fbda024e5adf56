#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// The ring on the level-complete screen that five levels fill. Then the egg in it hatches a prize.
class RewardRing : public Component
{
public:
    static constexpr int RewardLevel = 5;

    // The prize for a draw from 0 to 99.
    static RewardInfo PrizeFor(int draw);

    // Sets the ring aside, as it stood before the level with that index was won. Every fifth level grants its prize.
    void Prepare(int levelID);
    Tween SlideIn();
    // Counts the level.
    Sequence PlayAdvance();
    bool IsFull() const { return m_Count + 1 == RewardLevel; }
    // Opens the egg on its prize, which Prepare has granted, and empties the ring.
    Sequence PlayPrize();

protected:
    void Bind(Fields& fields) override;

private:
    static float GetRewardCircleAngle(float fillAmount);
    void ShowCount(int count);
    void GrantPrize();
    void ShowPrize();

    Ref<Node> m_RewardSliderContent;
    Ref<Image> m_RewardSlider;
    Ref<Node> m_RewardHandle;
    Ref<Text> m_RewardProgressText;
    Ref<Node> m_EggImageObj;
    Ref<Node> m_EggAniObj;
    Ref<Node> m_RectRewardParent;
    Ref<Node> m_PrizeBurst;

    // The levels counted before this one.
    int m_Count = 0;
    RewardInfo m_Prize;
};
