/*
 * Plays the closing screen of the tutorial in one of two forms: Show runs the gift box animation,
 * TutorialShow just a fade. Both begin with FadeIn, which picks the form and locks the button, and
 * end with ShowPrompt, which unlocks it as the prompt grows in. The single button serves both
 * forms, and its tap ends the tutorial and loads the home scene.
 */
#include "game/tutorial/FirstGameCompleteUI.h"

#include "app/audio/AudioManager.h"
#include "app/core/SceneController.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"

REGISTER_COMPONENT(FirstGameCompleteUI);

namespace
{
constexpr float FadeSeconds = 0.4f;
constexpr float GrowSeconds = 0.4f;

// The gift's time line, in seconds from the start of the fade.
constexpr float LidLiftsAt = 1;
// The lid is gone at 1.8 seconds, just as the box starts to fade. The first props jump out while
// it is still rising.
constexpr float LidSeconds = 0.8f;
constexpr float FirstPropAt = 1.4f;
constexpr float BetweenProps = 0.15f;
constexpr float JumpSeconds = 0.6f;
constexpr float BoxFadesAt = 1.8f;
constexpr float BoxFadeSeconds = 0.5f;

constexpr Vec2 LidClosed{0, 250};
constexpr float LidOpenY = 1000;
constexpr Vec2 InsideBox{0, 200};
constexpr float JumpHeight = 300;
constexpr float PropScale = 0.6f;
} // namespace

void FirstGameCompleteUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_TapClaimBtn, m_RectNormal, m_BoxCanvasGroup, m_BoxUpRect, m_RocketRect, m_BombRect,
         m_HammerRect, m_UndoRect, m_BoostRect, m_OpenedObj, m_TextBtnRect, m_TapClaimText, m_RectTutorial,
         m_TextBtnContinue, m_TextTapContinue);
}

void FirstGameCompleteUI::OnFirstFrame()
{
    m_TapClaimBtn->OnClick(this, [this] { OnClickTapClaimBtn(); });
}

void FirstGameCompleteUI::Show()
{
    ::ShowTapText(*m_TapClaimText, LanguageKey::tap_to_claim);
    // Lid, box and light are put back to their closed state first, because the animation leaves
    // them open and faded.
    m_BoxUpRect->SetAnchoredPosition(LidClosed);
    m_BoxCanvasGroup->SetAlpha(1);
    m_OpenedObj->SetActive(false);

    // Insert and CallAt place steps at absolute times on the sequence that FadeIn began, so these
    // times include the fade.
    const Sequence gift = FadeIn(*m_RectNormal, *m_TextBtnRect)
                              .Insert(LidLiftsAt, m_BoxUpRect->MoveYTo(LidOpenY, LidSeconds))
                              .Insert(BoxFadesAt, m_BoxCanvasGroup->FadeTo(0, BoxFadeSeconds))
                              .CallAt(FirstPropAt, [this] { ShowPropUI(); });

    // An arch, the middle one highest, with each name on a plate under its gift.
    const std::pair<Node*, Vec2> landings[] = {
        {m_RocketRect, {-400, 210}}, {m_BombRect, {-200, 290}}, {m_HammerRect, {0, 350}},
        {m_UndoRect, {200, 290}},    {m_BoostRect, {400, 210}},
    };
    float jumpsAt = FirstPropAt;
    // The order of the list is the order of the jumps: they start at 1.4, 1.55, 1.7, 1.85 and 2
    // seconds.
    for (const auto& [prop, landing] : landings)
    {
        // Each prop waits inside the box at no size, so it is not seen before its jump.
        prop->SetAnchoredPosition(InsideBox);
        prop->SetScale(0);
        gift.Insert(jumpsAt, prop->JumpTo(landing, JumpHeight, 1, JumpSeconds))
            .Insert(jumpsAt, prop->ScaleTo(PropScale, GrowSeconds));
        jumpsAt += BetweenProps;
    }
    // The last prop lands at 2.6 seconds, after everything else has finished, and only then does
    // the prompt appear.
    gift.Then([this] { ShowTapText(); });
}

void FirstGameCompleteUI::ShowPropUI()
{
    m_OpenedObj->SetActive(true);
    AudioManager::Instance().PlayAudioEffect("m_reward_pop");
}

void FirstGameCompleteUI::TutorialShow()
{
    ::ShowTapText(*m_TextTapContinue, LanguageKey::tap_to_continue);
    FadeIn(*m_RectTutorial, *m_TextBtnContinue).Then([this] { ShowTapContinueUI(); });
}

Sequence FirstGameCompleteUI::FadeIn(Node& form, Node& prompt)
{
    // The form passed in is compared with both, so one is shown and the other hidden.
    m_RectNormal->SetActive(&form == m_RectNormal);
    m_RectTutorial->SetActive(&form == m_RectTutorial);
    // Taps do nothing until ShowPrompt, so the screen cannot be left halfway through its
    // animation.
    m_TapClaimBtn->SetInteractable(false);
    prompt.SetScale(0);
    // Made transparent before it is activated, or it could show at full strength before the fade.
    m_Obj->SetAlpha(0);
    m_Obj->SetActive(true);
    // The sequence is returned still open, so that each caller can add its own steps to the fade.
    return Animate().Append(m_Obj->FadeTo(1, FadeSeconds));
}

void FirstGameCompleteUI::ShowTapText()
{
    ShowPrompt(*m_TextBtnRect);
}

// The replay's own prompt grows in, where the first time's label does.
void FirstGameCompleteUI::ShowTapContinueUI()
{
    ShowPrompt(*m_TextBtnContinue);
}

void FirstGameCompleteUI::ShowPrompt(Node& prompt)
{
    // The tap counts from the moment the prompt starts to grow, not once it has finished.
    m_TapClaimBtn->SetInteractable(true);
    prompt.ScaleTo(1, GrowSeconds).Ease(Ease::OutBack);
}

void FirstGameCompleteUI::OnClickTapClaimBtn()
{
    // The state is cleared before the load, so the home scene starts with the tutorial already
    // over.
    PlayerDataModule::Instance().SetTutorialState(false);
    AudioManager::Instance().PlayAudioEffect("click");
    SceneController::Instance().LoadScene(GameScene::Home);
}
