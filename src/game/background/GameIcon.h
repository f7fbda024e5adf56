#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

// The game's name under its moon, which swings over it once in 28 minutes while it waxes and wanes.
class GameIcon : public Component
{
public:
    // Lifts it above the level-complete screen.
    void ShowComplete(bool isShow);
    // A ten rush run has a logo of its own.
    void UpdateLogo();
    // Small enough for the top bar of a level.
    void SetCompact(bool isCompact);

protected:
    void Bind(Fields& fields) override;
    void OnLateUpdate() override { ShowNowUI(); }

private:
    void ShowNowUI();
    // From 0, new, to 1, full; negative while it wanes.
    void ShowPhase(float range);

    Ref<Image> m_Moon;
    // From new to full.
    std::vector<Sprite> m_MoonSprites;
    Ref<Node> m_MoonCenterRect;
    Ref<Node> m_StarParticle;
    Ref<Image> m_Logo;
    Sprite m_BraskSprite;
    Sprite m_RushSprite;
    float m_CompactScale = 1;
    Vec2 m_CompactPosition;
    // Seconds.
    float m_Cycle = 1680;
};
