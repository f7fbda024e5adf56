/*
 * Runs the Cancel and Confirm bar while a prop is aimed. ShowPropUseUI opens it, cross-fading with
 * the bar of props, and both buttons work only once that fade is over. m_PropType doubles as the
 * open flag, with Coin for closed, so a cancel or a target count that comes while it is closed is
 * ignored. Cancelling goes out as an event that this component hears itself, while confirming
 * sends the prop and then closes directly.
 */
#include "game/props/HammerUseUI.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/localisation/LanguageController.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(HammerUseUI);

namespace
{
constexpr Color HammerColor = Color::FromBytes(219, 154, 0);
constexpr Color BombColor = Color::FromBytes(209, 31, 46);
constexpr Color DisableColor = Color::FromBytes(137, 137, 137);
constexpr Color DisableTextColor = Color::FromBytes(110, 110, 110);

constexpr float FadeSeconds = 0.2f;
constexpr float PadScale = 0.8f;
constexpr float PadY = -85;

// The coin counter makes way, and the goal bar stays above the mask.
void AnnounceAim(bool isAiming)
{
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, !isAiming);
    EventManager::Instance().TriggerEvent(EventName::SetTargetShowLayer, isAiming);
}
} // namespace

void HammerUseUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Obj, m_BtnBottomCG, m_CheckboardRect, m_CenterRect, m_BottomRect, m_CancelBtn, m_ConfirmBtn,
         m_ConfirmImage, m_ConfirmText, m_PropIcon);
}

void HammerUseUI::OnCreate()
{
    m_CancelBtn->AddListener(this, [this] { OnClickCancelBtn(); });
    m_ConfirmBtn->AddListener(this, [this] { OnClickConfirmBtn(); });

    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::ShowPropUseUI, this,
                         [this](const EventInfo& info) { ShowUI(info.Value.As<PropType>()); });
    events.RegisterEvent(EventName::UpdateHammerBtnState, this,
                         [this](const EventInfo& info) { UpdateHammerBtnState(info.Value.As<int>()); });
    events.RegisterEvent(EventName::ArcadeCancelHammerMode, this, &HammerUseUI::CloseUI);

    if (!GameManager::IsPad())
        return;
    for (Node* part : m_BottomRect->Children())
    {
        part->SetScale(PadScale);
        part->SetAnchoredY(PadY);
    }
}

void HammerUseUI::ShowUI(PropType prop)
{
    m_PropType = prop;
    m_IsReady = false;
    // Taken as true until UpdateHammerBtnState reports a count; with m_PropType set above, such
    // reports now get through.
    m_HasTarget = true;
    UpdateBottomUI();
    m_Obj->SetActive(true);
    m_PropIcon->SetSprite(RewardIcons::Of(prop));
    m_ConfirmText->SetText(LanguageController::Instance().GetTranslatePropTitle(prop));
    UpdateButtons();
    AnnounceAim(true);

    m_Obj->SetAlpha(0);
    // The bar of props must not take presses while it fades out; CloseUI lets it take them when it
    // has faded in again.
    m_BtnBottomCG->SetInteractable(false);
    // Also drops a closing fade still running, whose end would switch m_Obj off.
    m_Fade.Kill();
    m_Fade = Animate().Append(m_BtnBottomCG->FadeTo(0, FadeSeconds)).Join(m_Obj->FadeTo(1, FadeSeconds)).Then([this] {
        m_IsReady = true;
        UpdateButtons();
    });
}

void HammerUseUI::CloseUI()
{
    if (std::exchange(m_PropType, PropType::Coin) == PropType::Coin)
        return;
    m_CancelBtn->SetEnable(false);
    m_ConfirmBtn->SetEnable(false);
    AnnounceAim(false);

    // Keeps the end of an opening fade from enabling the buttons again.
    m_Fade.Kill();
    m_Fade = Animate().Append(m_Obj->FadeTo(0, FadeSeconds)).Join(m_BtnBottomCG->FadeTo(1, FadeSeconds)).Then([this] {
        m_Obj->SetActive(false);
        m_BtnBottomCG->SetInteractable(true);
    });
}

void HammerUseUI::UpdateBottomUI()
{
    m_CenterRect->SetOffsetMin(m_CheckboardRect->OffsetMin());
    m_CenterRect->SetOffsetMax(m_CheckboardRect->OffsetMax());
    // The part below the board is as high as the board's lower offset: an offset of 420 gives a
    // height of 420.
    m_BottomRect->SetHeight(m_CheckboardRect->OffsetMin().y);
}

void HammerUseUI::UpdateHammerBtnState(int targetCount)
{
    if (m_PropType == PropType::Coin)
        return;
    m_HasTarget = targetCount > 0;
    UpdateButtons();
}

void HammerUseUI::UpdateButtons()
{
    m_CancelBtn->SetEnable(m_IsReady);
    // With no target, Confirm is disabled and grey but Cancel still works. The colour ignores
    // m_IsReady, so Confirm has its final look during the fade.
    m_ConfirmBtn->SetEnable(m_IsReady && m_HasTarget);
    const Color propColor = m_PropType == PropType::Hammer ? HammerColor : BombColor;
    m_ConfirmImage->SetColor(m_HasTarget ? propColor : DisableColor);
    m_ConfirmText->SetColor(m_HasTarget ? Colors::White : DisableTextColor);
}

// The bar closes on the event, as it does when the level is left while aiming.
void HammerUseUI::OnClickCancelBtn()
{
    EventManager::Instance().TriggerEvent(EventName::ArcadeCancelHammerMode);
}

void HammerUseUI::OnClickConfirmBtn()
{
    // The event must go first: CloseUI resets m_PropType to Coin, which HammerUI would ignore.
    EventManager::Instance().TriggerEvent(EventName::ArcadeUseHammerProp, m_PropType);
    CloseUI();
}
