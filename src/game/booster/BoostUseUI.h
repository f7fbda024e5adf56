#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class Particles;

// The reel that spins and stops on the booster that was drawn.
class BoostUseUI : public Component
{
public:
    static constexpr int BoosterTypeCount = 5;
    static constexpr float OneItemHeight = 314;

    // Raises BoostAniDone as the reel starts to fade, and BoostUIShowDone when play may begin.
    void Show(BoostPropType boosterPropType);

protected:
    void Bind(Fields& fields) override;

private:
    void PlayRoll(BoostPropType stop);
    void FollowReel();
    // Moves the picture that has left the window at that position to the top of the reel.
    void RecyclePicture(int position);

    Ref<Node> m_Obj;
    Ref<Node> m_CanvasGroup;
    Ref<Node> m_Content;
    // The picture before the spin, then those of the boosters in their order.
    std::vector<Ref<Node>> m_BoosterPropRects;
    Ref<Particles> m_StopEffect;
    // How many positions the reel has turned.
    int m_PassedCount = 0;
};
