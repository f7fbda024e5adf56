#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class ExploreTargetItem;
class Image;
class Text;

// A stop on the journey through the stages: its planet, and a card with its goals and best score.
class ExploreItem : public Component
{
public:
    static constexpr int StageCount = 40;

    // `id` is its place in the list, which runs from the last stage down to the first.
    void Show(int id, Color bgColor, Color titleColor);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowPlanet();
    void ShowGoals();
    void OnClickBtn();
    void OnClickGameplayInstructionsBtn();

    Ref<Text> m_LevelIdText;
    Ref<Text> m_ScoreText;
    Ref<Text> m_UnlockText;
    Ref<Image> m_BgImage;
    Ref<Image> m_TitleImage;
    Ref<Node> m_BgMask;
    Ref<Node> m_titleMask;
    Ref<Node> m_GoalTransform;
    Ref<ExploreTargetItem> m_GoalItem;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<ButtonTouchEffect> m_GameplayInstructionsBtn;

    Ref<Image> m_Planet;
    // They repeat, as the cards' colours do.
    std::vector<Sprite> m_PlanetSprites;
    // The way from this planet up to the next.
    Ref<Image> m_Trail;
    Ref<Node> m_ClearedObj;
    std::vector<Ref<Node>> m_CurrentObjs;

    int stageId = 0;
    bool isLocked = false;
};
