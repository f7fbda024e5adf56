#pragma once

#include "app/core/MonoSingleton.h"
#include "app/ui/GradientImage.h"

class GameIcon;
struct EventInfo;

// The sky behind every scene, with its clouds, its lights and the game's icon. Its hue drifts with the player's total
// score. Its layout is Prefab/BGCanvas, and it lies on the Default layer.
class BGCanvas : public MonoSingleton<BGCanvas>
{
public:
    static BGCanvas& Instance();

    // Arranges itself for the current scene. Every scene calls this in its first frame.
    void EnterScene();
    void RefreshBgEffect(bool isHero);
    void RefreshHomeEffect(bool isShow) { RefreshBgEffect(isShow); }

    // A hue goes round from -0.5 to 0.5.
    float Hue() const { return m_Hue; }
    void Show(float value);
    Tween DOValue(float value, float time);
    // Goes straight to the hue of that score.
    void DOEnterAni(int score, float time);
    // Goes there forwards, across the end of the range if need be.
    void DOScore(int score, float time);

protected:
    void Bind(Fields& fields) override;
    void OnInit() override;

private:
    void PlaceIconForHome();
    void PlaceIconForGame();
    void ShowCompleteGameIcon(const EventInfo& info);
    void SetHue(float hue);

    Ref<GradientImage> m_BGImage;
    // The sky's colours at the hue of score 0.
    std::vector<GradientImage::Key> m_NormalColors;
    std::vector<GradientImage::Key> m_HeroColors;
    Ref<Node> m_CloudObj;
    Ref<Node> m_GameIconRect;
    Ref<GameIcon> m_GameIcon;
    std::vector<Ref<Node>> m_HeroEffectObj;
    std::vector<Ref<Node>> m_NormalEffectObj;
    Ref<Node> m_StarEffectObj;

    float m_Hue = 0;
    bool m_IsHero = false;
    Tween m_HueAni;
};
