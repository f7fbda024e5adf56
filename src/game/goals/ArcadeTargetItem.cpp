/*
 * Shows one goal in its slot and keeps its count up to date. Show stores the goal and the history,
 * and ShowTargetUI picks one of three looks: a number badge, an animated character or a flat
 * image. GetRemainNum works out the count from the history on request, and UpdateProgress displays
 * a count that the caller has read, often some time before. Show has to come first, as the goal
 * and the history are set there.
 */
#include "game/goals/ArcadeTargetItem.h"

#include "board/effects/TargetNumAni.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/goals/GoalIcons.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

REGISTER_COMPONENT(ArcadeTargetItem);

namespace
{
constexpr float LeafScale = 1.1f;

std::string_view SkinOf(GoalType type)
{
    switch (type)
    {
    case GoalType::Elf: return "purple";
    case GoalType::ElfIce:
    case GoalType::SlimeB: return "blue";
    case GoalType::SlimeY: return "yelow";
    case GoalType::SlimeG: return "green";
    default: return "default";
    }
}
} // namespace

void ArcadeTargetItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Picture, m_Image, m_BatAni, m_GhostAni, m_PlanetAni, m_TargetNumAni, m_Text, m_DoneMarkObj,
         m_CollectParent, m_ButterFlyAni, m_ButterflyShow, m_ButterflyTrail, m_ButterflyEnd, m_ButterFlyCurve);
}

void ArcadeTargetItem::Show(const Goal& goal, const ArcadeCollectHistory& history)
{
    // Old flights go before the goal changes, or their callbacks would read and show counts for
    // the new one.
    DropFlights();
    m_IsShow = true;
    m_Goal = goal;
    // The history is referred to, not copied, so later reads follow the progress of the level.
    m_History = &history;
    ShowTargetUI();
}

void ArcadeTargetItem::Hide()
{
    DropFlights();
    m_IsShow = false;
    SetActive(false);
}

void ArcadeTargetItem::ShowTargetUI()
{
    SetActive(true);
    m_Picture->SetScale(1);
    // Every look is switched off first, because the slot may have shown another kind of goal
    // before.
    for (Node* picture : m_Picture->Children())
        picture->SetActive(false);
    m_DoneMarkObj->SetActive(false);
    m_Text->SetActive(false);

    if (const int* number = std::get_if<int>(&m_Goal))
    {
        // A number outside 1 to 9 leaves the slot without a picture and without a count.
        if (*number < 1 || *number > 9)
            return;
        m_TargetNumAni->SetActive(true);
        m_TargetNumAni->Show(*number);
    }
    else if (Rig* character = Character())
    {
        character->SetActive(true);
        // Takes back an earlier DOFade.
        character->SetAlpha(1);
        Dress(*character, character == m_PlanetAni ? "static" : "Static");
    }
    else
    {
        const GoalType type = Goals::TypeOf(m_Goal);
        m_Image->SetActive(true);
        m_Image->SetSprite(GoalIcons::Of(type));
        m_Image->SetScale(type == GoalType::LeafY ? LeafScale : 1);
    }
    m_Text->SetActive(true);
    m_Text->SetNumber(Goals::Total(m_Goal, m_History->m_ArcadeLevel));
}

Rig* ArcadeTargetItem::Character() const
{
    if (const auto* fireFly = std::get_if<FireFlyType>(&m_Goal))
        return *fireFly == FireFlyType::SuperIce ? m_GhostAni : m_BatAni;
    // SlimeWeak is the one planet kind without a character; it falls through to null and gets an
    // image.
    if (const auto* planet = std::get_if<PlanetKind>(&m_Goal); planet && *planet != PlanetKind::SlimeWeak)
        return m_PlanetAni;
    return nullptr;
}

void ArcadeTargetItem::Dress(Rig& character, std::string_view clip) const
{
    character.SetSkin(SkinOf(Goals::TypeOf(m_Goal)));
    // Tracks are cleared after the skin is set and before the loop starts, so nothing of an
    // earlier clip plays on.
    character.ClearTracks();
    character.Loop(clip);
}

int ArcadeTargetItem::GetRemainNum() const
{
    // Before the first Show there is no history, and the count is 0.
    return m_History ? Goals::Remaining(m_Goal, *m_History) : 0;
}

void ArcadeTargetItem::UpdateProgress(int remainNum)
{
    // A count that arrives after Hide is dropped. Zero and negative counts both give the done
    // mark.
    if (!m_IsShow)
        return;
    m_DoneMarkObj->SetActive(remainNum <= 0);
    m_Text->SetActive(remainNum > 0);
    m_Text->SetNumber(remainNum);
}

void ArcadeTargetItem::ShowStartAni(float delayTime)
{
    m_Text->SetActive(false);
    m_DoneMarkObj->SetActive(false);
    DelayShowRemain(delayTime);
}

void ArcadeTargetItem::DelayShowRemain(float delayTime)
{
    // The count is read after 0.016 s but shown only after the further delay: with 0.5 s it
    // appears at about 0.516 s.
    Invoke(ReadDelay,
           [this, delayTime] { After(delayTime, [this, remainNum = GetRemainNum()] { UpdateProgress(remainNum); }); });
}

void ArcadeTargetItem::DOFade(float value, float time)
{
    if (Rig* character = Character())
        character->FadeTo(value, time);
}

void ArcadeTargetItem::After(float seconds, Action action)
{
    // A delay of zero or less runs the action before After returns, not on a later frame.
    if (seconds > 0)
        Invoke(seconds, std::move(action));
    else
        action();
}
