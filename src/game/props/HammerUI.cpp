/*
 * Draws the aiming frame on the board and plays the strike. ShowBombUI stores the area and hangs
 * the frame on a board node, UseHammerProp starts the strike, and Hide brings the frame back to
 * its default parent. The strike is timed by delayed calls: sound and vibration first, then Hide
 * after HammerUseTime. A new aim cancels those still waiting. The note over the aim is driven from
 * here through the show and hide toast events.
 */
#include "game/props/HammerUI.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/VibrateUtil.h"
#include "app/definitions/GameEnums.h"
#include "board/BoardShakeData.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(HammerUI);

namespace
{
constexpr float CellPitch = 114;
constexpr float CellGap = 4;
constexpr float AppearScale = 0.8f;
constexpr float AppearSeconds = 0.4f;

constexpr float HammerSoundAt = 0.6f;
constexpr int HammerVibration = 30;
constexpr float BombSoundAt = 0.5f;
constexpr float BombShakeDelay = 0.1f;
constexpr float BombVibrationAt = 0.7f;

// The last cell's gap is left out: 3 cells span 3 * 114 - 4 = 338.
float SpanOf(int cells)
{
    return static_cast<float>(cells) * CellPitch - CellGap;
}

void SoundHammer()
{
    AudioManager::Instance().PlayAudioEffect("hammer_2");
    VibrateUtil::VibrateSeries(HammerVibration);
}

void SoundBomb()
{
    AudioManager::Instance().PlayAudioEffect("bomb_1");
    EventManager::Instance().TriggerEvent(EventName::DOBoardShake, BoardShakeData::CreateStrengtData(BombShakeDelay));
}
} // namespace

void HammerUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Rect, m_DefaultParent, m_SizeRect, m_CanvasGroup, m_Image, m_ArrowsObj, m_HammerAni);
}

void HammerUI::OnCreate()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::ShowBombUI, this, &HammerUI::ShowBombUI);
    events.RegisterEvent(EventName::ArcadeCancelHammerMode, this, &HammerUI::CancelHammerMode);
    events.RegisterEvent(EventName::ArcadeUseHammerProp, this, &HammerUI::UseHammerProp);
}

void HammerUI::ShowBombUI(const EventInfo& info)
{
    const AnyList& values = info.ValueList;
    if (!values.Holds<HammerData, Node*, bool, bool>())
        return;
    m_HammerData = values[0].As<HammerData>();
    Show(*values[1].As<Node*>(), values[2].As<bool>(), values[3].As<bool>());
}

void HammerUI::Show(Node& parent, bool isPlayAni, bool isShowArrows)
{
    // The last strike's end must not put this aim away.
    CancelInvokes();
    m_Rect->SetParent(&parent);
    // A strike keeps its world position when it changes parent, so the leftover offset is cleared
    // here.
    m_Rect->ResetTransform();
    m_Rect->SetActive(true);
    // UseProp leaves the rig on and the frame transparent; both are undone here.
    m_HammerAni->SetActive(false);
    m_CanvasGroup->SetAlpha(1);
    SetIsShowArrows(isShowArrows);
    m_SizeRect->SetSize({SpanOf(m_HammerData.m_Size.columns), SpanOf(m_HammerData.m_Size.lines)});

    m_ShowAni.Kill();
    m_Image->SetScale(isPlayAni ? AppearScale : 1);
    m_Image->SetAlpha(isPlayAni ? 0 : 1);
    if (isPlayAni)
    {
        m_ShowAni = Animate()
                        .Append(m_Image->ScaleTo(1, AppearSeconds).Ease(Ease::OutBack))
                        .Append(m_Image->FadeTo(1, AppearSeconds));
    }

    EventManager& events = EventManager::Instance();
    // The position is read after the frame has been parented and sized, so the note goes to this
    // aim and not the last.
    if (isShowArrows)
        events.TriggerEvent(EventName::ShowHammerToast, {m_HammerData.m_IsHammer, true, m_Image->WorldPosition()});
    else
        events.TriggerEvent(EventName::HideHammerToast);
}

void HammerUI::Hide()
{
    m_Rect->SetActive(false);
    // Off the board's node, which may be recycled with the frame on it.
    m_Rect->SetParent(m_DefaultParent);
    EventManager::Instance().TriggerEvent(EventName::HideHammerToast);
}

void HammerUI::SetIsShowArrows(bool isShown)
{
    m_ArrowsObj->SetActive(isShown);
}

void HammerUI::UseHammerProp(const EventInfo& info)
{
    const auto prop = info.Value.As<PropType>();
    // Other props have no strike here.
    if (prop == PropType::Hammer || prop == PropType::Bomb)
        UseProp();
}

void HammerUI::UseProp()
{
    // Off the cell, whose line may be cleared by the strike and vanish under it.
    m_Rect->SetParent(m_DefaultParent, KeepWorld::Yes);
    m_CanvasGroup->SetAlpha(0);
    // Times run from the confirmation: 0.6 for the hammer; 0.5 for the bomb's sound and 0.7 for
    // its vibration. All come before Hide at 0.8 + 0.4 = 1.2 seconds.
    if (m_HammerData.m_IsHammer)
        Invoke(HammerSoundAt, SoundHammer);
    else
    {
        Invoke(BombSoundAt, SoundBomb);
        Invoke(BombVibrationAt, VibrateUtil::VibratePop);
    }

    const char* strike = m_HammerData.m_IsHammer ? "hammer" : "bomb";
    m_HammerAni->SetActive(true);
    m_HammerAni->SetSkin(strike);
    // The hammer swings in from the middle of the screen.
    m_HammerAni->SetMirrored(m_HammerAni->WorldPosition().x < 0);
    m_HammerAni->ClearTracks();
    m_HammerAni->Play(strike);
    EventManager::Instance().TriggerEvent(EventName::HideHammerToast);
    Invoke(HammerUseTime, [this] { Hide(); });
}
