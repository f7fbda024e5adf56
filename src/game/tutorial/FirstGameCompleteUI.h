#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// The end of the tutorial, from which a tap leads home. Its layout is Prefab/Game/FirstGameCompleteUI.
class FirstGameCompleteUI : public Component
{
public:
    // The first time, a gift box opens on the five props. They are only pictures: nothing is granted.
    void Show();
    // After a replay there is no gift.
    void TutorialShow();

protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    // Starts fading in one of the two forms, whose prompt is still to come.
    Sequence FadeIn(Node& form, Node& prompt);
    // The moment at which the props leave the box.
    void ShowPropUI();
    // Each lets a form's prompt grow in and the button be tapped.
    void ShowTapText();
    void ShowTapContinueUI();
    void ShowPrompt(Node& prompt);
    void OnClickTapClaimBtn();

    Ref<Node> m_Obj;
    Ref<Button> m_TapClaimBtn;

    Ref<Node> m_RectNormal;
    Ref<Node> m_BoxCanvasGroup;
    // The lid.
    Ref<Node> m_BoxUpRect;
    Ref<Node> m_RocketRect;
    Ref<Node> m_BombRect;
    Ref<Node> m_HammerRect;
    Ref<Node> m_UndoRect;
    Ref<Node> m_BoostRect;
    // The light and the sparks that come out with the props.
    Ref<Node> m_OpenedObj;
    Ref<Node> m_TextBtnRect;
    Ref<Text> m_TapClaimText;

    Ref<Node> m_RectTutorial;
    Ref<Node> m_TextBtnContinue;
    Ref<Text> m_TextTapContinue;
};
