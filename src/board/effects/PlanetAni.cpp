/*
 * Runs a planet that eats the numbers taken around it and leaves the board when it is full.
 * UpdatePlanetState compares the body's count with the last one shown and starts a meal, in which
 * the numbers fly in while the mouth opens and the slider fills. A full planet then plays its
 * skill, or goes straight to SetStatic, which leaves debris, recycles the view and runs the
 * caller's action. The eyes live on a track of their own, with timers apart from the meal's
 * sequence.
 */
#include "board/effects/PlanetAni.h"

#include "app/core/EventManager.h"
#include "app/definitions/GameColors.h"
#include "board/ArcadeAssetManager.h"
#include "board/effects/Debris.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/PlanetBody.h"

REGISTER_COMPONENT(PlanetAni);

namespace
{
constexpr float BubbleSeconds = 0.4f;

// A meal.
constexpr float StareSeconds = 0.5f;
constexpr float GulpSeconds = 0.7f;
constexpr float FillSeconds = 0.2f;
constexpr float SkillSeconds = 2;

// A number on its way into the mouth.
constexpr float NumberLift = 2;
constexpr float NumberWaitSeconds = 0.3f;
constexpr float NumberFlySeconds = 0.8f;
constexpr float SwallowedScale = 0.4f;
constexpr Vec2 MouthPosition{0, -30};

constexpr int EyeTrack = 1;
constexpr float LookSeconds = 1.4f;
constexpr float MinEyeRestSeconds = 8;
constexpr float MaxEyeRestSeconds = 15;
// In the order of Direction8, from Right on.
constexpr std::array EyeClips{"eyeright", "eyeupright",  "eyeup",   "eyeupleft",
                              "eyeleft",  "eyedownleft", "eyedown", "eyedownright"};
} // namespace

void PlanetAni::Bind(Fields& fields)
{
    BodyView::Bind(fields);
    BIND(fields, m_Ani, m_ProgressSlider, m_NumParent, m_NumText, m_ProgressRect, m_ProgressText, m_IceParticle);
}

void PlanetAni::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::PlanetCloseProgress, this, &PlanetAni::CloseProgress);
}

void PlanetAni::Show(const PlanetBody& planetBody)
{
    m_PlanetBody = planetBody;
    // Meals are measured from here, so what the body ate before it was shown is not played.
    m_FindNum = planetBody.m_FindNum;
    m_ProgressSlider->SetActive(true);
    m_ProgressSlider->SetMaxValue(planetBody.m_TargetNum);
    m_ProgressSlider->SetValue(m_FindNum);

    CoverCells(planetBody.m_Size);
    SetSkin();
    PlayLoopAni();
    PlanEyeLoopAni();
}

void PlanetAni::SetSkin()
{
    const PlanetKind kind = m_PlanetBody->m_Planet;
    m_Ani->SetSkin(kind == PlanetKind::planet1 ? "yelow" : kind == PlanetKind::planet2 ? "blue" : "green");
    m_Ani->ClearTracks();
}

void PlanetAni::PlayLoopAni()
{
    // The loop starts only on a change of state, so a meal or a skill has to set another state
    // first for the planet to return to its loop.
    if (std::exchange(m_PlanetState, PlanetState::Loop) != PlanetState::Loop)
        m_Ani->Loop("loop");
}

void PlanetAni::Click()
{
    ShowProgress(!m_IsShowProgress);
}

void PlanetAni::CloseProgress()
{
    ShowProgress(false);
}

void PlanetAni::ShowProgress(bool isShow)
{
    // A request for the state the bubble is already in does nothing, so CloseProgress can reach
    // planets whose bubble is shut.
    if (!m_PlanetBody || std::exchange(m_IsShowProgress, isShow) == isShow)
        return;

    // A shrinking bubble ends by switching itself off, which must not happen to one that has just
    // been opened again.
    m_ProgressRect->KillTweens();
    m_ProgressRect->SetActive(true);
    m_ProgressRect->SetScale(isShow ? 0 : 1);
    if (isShow)
    {
        m_ProgressText->SetText(Format("{0}/{1}", m_PlanetBody->m_FindNum, m_PlanetBody->m_TargetNum));
        m_ProgressRect->ScaleTo(1, BubbleSeconds).Ease(Ease::OutBack);
    }
    else
    {
        m_ProgressRect->ScaleTo(0, BubbleSeconds).Ease(Ease::InBack).Then([this] { m_ProgressRect->SetActive(false); });
    }
}

void PlanetAni::UpdatePlanetState(bool isComplete, float delayTime, Callback<void()> overAction)
{
    // The action is dropped without being run when the planet has eaten nothing new.
    if (m_PlanetBody && m_PlanetBody->m_FindNum > m_FindNum)
        PlayEatAni(isComplete, delayTime, std::move(overAction));
}

void PlanetAni::PlayEatAni(bool isComplete, float delayTime, Callback<void()> overAction)
{
    // Taking the count now, before the delay, keeps a second update from playing the same meal
    // again.
    m_FindNum = m_PlanetBody->m_FindNum;
    ServeNumbers(delayTime);

    // Counted from the end of delayTime, the mouth opens at 0.5 s, the numbers arrive at 0.3 + 0.8
    // = 1.1 s, and the slider comes back at 1.2 s to be full at 1.4 s.
    m_EatSeq.Kill();
    m_EatSeq = Animate()
                   .Wait(delayTime)
                   .Call([this] {
                       // Leaving the Loop state here is what lets PlayLoopAni start the loop again
                       // after the meal.
                       m_PlanetState = PlanetState::OpenMouth;
                       m_ProgressSlider->SetActive(false);
                   })
                   .Wait(StareSeconds)
                   .Call([this] { m_Ani->Play("openmouth"); })
                   .Wait(GulpSeconds)
                   .Call([this] { m_ProgressSlider->SetActive(true); })
                   .Append(m_ProgressSlider->ValueTo(m_FindNum, FillSeconds));

    // A planet that is not full just goes back to its loop, and overAction does not run. A
    // complete one skips its skill.
    if (!m_PlanetBody->m_IsFind)
        m_EatSeq.Then([this] { PlayLoopAni(); });
    else if (isComplete)
        m_EatSeq.Then([this, overAction] { SetStatic(overAction); });
    else
        m_EatSeq.Then([this, overAction] { PlaySkill(overAction); });
}

void PlanetAni::ServeNumbers(float delayTime)
{
    if (m_PlanetBody->m_DirectionList.empty())
        return;
    // Copied, since the body forgets them at the next move.
    Animate().Wait(delayTime).Call(
        [this, directions = m_PlanetBody->m_DirectionList, numbers = m_PlanetBody->m_NumList] {
            // The eyes can follow just one number, so they look towards the first. Both lists are
            // read by the same index, so there must be a number for each direction.
            SetEyeState(directions.front());
            for (size_t i = 0; i < directions.size(); ++i)
                PlayEatNumAni(directions[i], numbers[i]);
        });
}

void PlanetAni::PlayEatNumAni(Direction8 direction, int number)
{
    // Each number is a copy of the template under m_NumParent, and it destroys itself once it has
    // been swallowed.
    Text& text = Clone(*m_NumText, m_NumParent);
    text.SetNumber(number);
    text.SetColor(GameDefine::GetNumColor(number));
    text.SetAnchoredPosition(GetNumPos(direction));
    text.SetActive(true);
    text.Animate()
        .Wait(NumberWaitSeconds)
        .Append(text.MoveTo(MouthPosition, NumberFlySeconds))
        .Join(text.ScaleTo(SwallowedScale, NumberFlySeconds))
        .Join(text.RotateBy(360, NumberFlySeconds))
        .Ease(Ease::InQuart)
        .Then([&text] { text.DestroyNode(); });
}

Vec2 PlanetAni::GetNumPos(Direction8 direction)
{
    // The offset is one cell pitch towards the neighbour, raised by 2.
    return Direction::Direction8ToPos(direction) * CellPitch + Vec2{0, NumberLift};
}

void PlanetAni::PlanEyeLoopAni()
{
    Invoke(Random::Range(MinEyeRestSeconds, MaxEyeRestSeconds), [this] { DoEyeLoopAni(); });
}

void PlanetAni::DoEyeLoopAni()
{
    // Returning without a new plan ends the chain of glances once the planet is full or has left
    // the board.
    if (!m_PlanetBody || m_PlanetBody->m_IsFind)
        return;
    // A planet that is watching a number skips this glance, which would take over the same track,
    // and waits for the next.
    if (m_EyeDirection == Direction8::None)
        m_Ani->Play("eyeturnaround", EyeTrack);
    PlanEyeLoopAni();
}

void PlanetAni::SetEyeState(Direction8 direction)
{
    if (direction == Direction8::None)
        return;
    m_EyeDirection = direction;
    // The clips start at Right, so its value is subtracted: Right plays entry 0, and the direction
    // after it entry 1.
    m_Ani->Play(EyeClips[static_cast<int>(direction) - static_cast<int>(Direction8::Right)], EyeTrack);
    // The timer of an earlier look would clear the new direction too soon.
    m_ResetEyeAni.Stop();
    m_ResetEyeAni = Invoke(LookSeconds, [this] { m_EyeDirection = Direction8::None; });
}

void PlanetAni::PlaySkill(const Callback<void()>& overAction)
{
    if (!m_PlanetBody)
        return;
    // Only planet2 and planet3 have a skill to play. Any other kind goes static at once, and all
    // of them end in SetStatic.
    if (m_PlanetBody->m_Planet == PlanetKind::planet2)
        PlaySkillIce(overAction);
    else if (m_PlanetBody->m_Planet == PlanetKind::planet3)
        PlaySkillGrass(overAction);
    else
        SetStatic(overAction);
}

void PlanetAni::PlaySkillIce(const Callback<void()>& overAction)
{
    // The state is set apart from Loop for the length of the skill, and SetStatic follows after 2
    // seconds.
    m_PlanetState = PlanetState::Skill_Ice;
    m_IceParticle->Play();
    m_Ani->Play("releaseskill_shake");
    m_Ani->Play("eyeturnaround", EyeTrack);
    Invoke(SkillSeconds, [this, overAction] { SetStatic(overAction); });
}

void PlanetAni::PlaySkillGrass(const Callback<void()>& overAction)
{
    m_PlanetState = PlanetState::Skill_Grass;
    m_Ani->Play("releaseskill_life");
    Invoke(SkillSeconds, [this, overAction] { SetStatic(overAction); });
}

void PlanetAni::SetStatic(Callback<void()> overAction)
{
    // The level may have ended meanwhile, and its bodies with it.
    if (!m_PlanetBody)
        return;
    m_Ani->Loop("static");
    // The debris is left while the view is still on the board, before Recycle switches it off. The
    // action comes last, when the planet has been reported as collected and the view has been
    // handed back.
    Debris::Leave(*this, "critters/pop");
    Recycle(true);
    overAction();
}

void PlanetAni::Recycle(bool isCollected)
{
    // The event needs the planet's kind and place, so it is sent before the other Recycle forgets
    // the body.
    if (isCollected && m_PlanetBody)
        EventManager::Instance().TriggerEvent(EventName::ArcadeCollectPlanet,
                                              {m_PlanetBody->m_Planet, m_Ani->WorldPosition()});
    Recycle();
}

void PlanetAni::Recycle()
{
    // Delayed steps that check the body, such as SetStatic and DoEyeLoopAni, do nothing once it is
    // cleared.
    m_PlanetBody = nullptr;
    m_PlanetState = PlanetState::None;
    m_EyeDirection = Direction8::None;
    m_IsShowProgress = false;
    m_ProgressRect->SetActive(false);
    m_IceParticle->Stop();
    for (Node* number : m_NumParent->Children())
        number->DestroyNode();
    SetActive(false);
    ArcadeAssetManager::Instance().RecyclePlanetAni(this);
}
