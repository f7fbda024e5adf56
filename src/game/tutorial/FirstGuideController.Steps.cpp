/*
 * Leads the player through the steps one at a time. ShowGuideStep copies a step out of the level,
 * gives its pair rules to the board and opens either the egg's bubble or the mask. A bubble step
 * ends when CountPair has used up its target, a mask step when the mask is tapped. Both then wait
 * and meet in GoNextStep, which counts on from the copy in m_GuideStep.
 */
#include "game/tutorial/FirstGuideController.h"

#include "app/audio/AudioManager.h"
#include "engine/render/rig/Rig.h"
#include "engine/ui/Text.h"
#include "game/TapText.h"
#include "game/tutorial/GuideCheckerBoard.h"

namespace
{
constexpr float FirstHintSeconds = 0.2f;
constexpr float BetweenStepsSeconds = 1;
constexpr float BubbleSeconds = 0.35f;

constexpr float MaskFadeSeconds = 0.5f;
constexpr int AboveMaskOrder = 3;
constexpr float TapTextPulse = 1.2f;
constexpr float CounterPulse = 1.5f;

void Pulse(SceneObject& object, float scale)
{
    constexpr float Seconds = 0.8f;
    object.ScaleTo(scale, Seconds).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

void StopPulse(SceneObject& object)
{
    // The pulse repeats forever, so it has to be killed before the scale is reset, or it would go
    // on changing it.
    object.KillTweens();
    object.SetScale(1);
}
} // namespace

void FirstGuideController::ShowGuideStep(int index)
{
    m_GuideStep = m_GuideLevel.m_GuideStepList[index];
    m_RemainTargetNum = m_GuideStep.m_TargetNum;
    m_CheckerBoard->SetMergeType(m_GuideStep.m_LinkType, m_GuideStep.m_MergeType);
    if (m_GuideStep.m_GuideFunc == GuideFunc::HintTip)
        return ShowGuideMaskText(m_GuideStep.m_MessageKey);

    ShowGuideText(m_GuideStep.m_MessageKey);
    if (m_GuideStep.m_GuideFunc == GuideFunc::None)
        Invoke(FirstHintSeconds, [this] { m_CheckerBoard->GuideHint(); });
}

// The egg says it, in a bubble that is gone while there is nothing to say.
void FirstGuideController::ShowGuideText(LanguageKey key)
{
    ShowTapText(*m_GuideText, key);
    m_GuideBubble->SetScale(0);
    if (key != LanguageKey::None)
        m_GuideBubble->ScaleTo(1, BubbleSeconds).Ease(Ease::OutBack);
}

void FirstGuideController::CountPair()
{
    // Compares the count before it drops: with a target of 2, the first pair leaves 1 and brings a
    // new hint, the second finds 1 and ends the step. A pair counted later finds 0 and cannot end
    // it again.
    if (m_RemainTargetNum-- == 1)
        EndStep();
    else
        m_CheckerBoard->GuideHint();
}

void FirstGuideController::EndStep()
{
    // Locks the board for the pause, until ShowGuideStep sets the rules of the next step.
    m_CheckerBoard->SetMergeType(LinkType::None, MergeType::Freedom);
    m_EggAni->Play("cheer");
    m_EggAni->QueueLoop("idle");
    Invoke(BetweenStepsSeconds, [this] { GoNextStep(); });
}

void FirstGuideController::GoNextStep()
{
    // A quick player may have cleared the board ahead of the steps.
    const int index = m_GuideStep.m_Index + 1;
    if (index < std::ssize(m_GuideLevel.m_GuideStepList) && !m_History.CheckGameComplete())
        ShowGuideStep(index);
}

// ---- The mask that explains the counter of pairs

void FirstGuideController::ShowGuideMaskText(LanguageKey key)
{
    ShowGuideText(LanguageKey::None);
    m_GuideMaskText->SetTerm(key);
    SetMaskShown(true);
    // The pulses and the raised counter wait for the end of the fade. OnClickGuideMaskBtn takes
    // them back, so the two methods have to change together.
    m_GuideMaskCanvasGroup->FadeTo(1, MaskFadeSeconds).OwnedBy(*this).Then([this] {
        Pulse(*m_TapTextRect, TapTextPulse);
        m_HintTipRect->SetSorting(SortingLayer::UI, AboveMaskOrder);
        Pulse(*m_HintTipRect, CounterPulse);
    });
}

void FirstGuideController::SetMaskShown(bool isShown)
{
    // A fade that is still running would overwrite the alpha set here, from which the next fade
    // starts.
    m_GuideMaskCanvasGroup->KillTweens();
    m_GuideMaskCanvasGroup->SetAlpha(0);
    m_GuideMaskCanvasGroup->SetActive(isShown);
}

void FirstGuideController::OnClickGuideMaskBtn()
{
    AudioManager::Instance().PlayAudioEffect("click");
    SetMaskShown(false);
    StopPulse(*m_TapTextRect);
    StopPulse(*m_HintTipRect);
    m_HintTipRect->ClearSorting();
    Invoke(BetweenStepsSeconds, [this] { GoNextStep(); });
}
