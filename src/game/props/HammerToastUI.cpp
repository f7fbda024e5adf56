/*
 * Shows and hides a note about the hammer or the bomb in answer to two events. m_IsHammer
 * remembers which prop the note is for, and through GetKey it picks the stored flag that decides
 * whether the note may appear. Closing the note with its button clears that flag, while the hide
 * event leaves it, so the note can return at the next aim. One tween, m_ToastAni, is shared by
 * showing and hiding, and each kills it before starting its own.
 */
#include "game/props/HammerToastUI.h"

#include "app/core/EventManager.h"
#include "app/definitions/StorageKeys.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(HammerToastUI);

namespace
{
// Above the middle of the aim.
constexpr float HammerRise = 274;
constexpr float BombRise = 388;
// Where it goes when the screen's side or top would cut it.
constexpr float SideX = 114;
constexpr float TopY = 588;

constexpr float ShowSeconds = 0.3f;
constexpr float HideSeconds = 0.2f;
} // namespace

void HammerToastUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ToastUI, m_ToastCloseBtn, m_HammerIcon, m_BombIcon, m_TitleText);
}

void HammerToastUI::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::ShowHammerToast, this, &HammerToastUI::ShowHammerToast);
    EventManager::Instance().RegisterEvent(EventName::HideHammerToast, this, &HammerToastUI::HideHammerToast);
    m_ToastCloseBtn->AddListener(this, [this] {
        HideToast();
        PlayerPrefsUtil::SetBool(GetKey(), false);
    });
}

const char* HammerToastUI::GetKey() const
{
    return m_IsHammer ? GameDefine::ShowHammerToast : GameDefine::ShowBombToast;
}

void HammerToastUI::ShowHammerToast(const EventInfo& info)
{
    const AnyList& values = info.ValueList;
    if (!values.Holds<bool, bool, Vec2>())
        return;
    // Set before GetKey, which reads it.
    m_IsHammer = values[0].As<bool>();
    if (!PlayerPrefsUtil::GetBool(GetKey(), true))
        return;

    m_ToastAni.Kill();
    m_ToastShow = true;
    m_HammerIcon->SetActive(m_IsHammer);
    m_BombIcon->SetActive(!m_IsHammer);
    m_TitleText->SetTerm(m_IsHammer ? LanguageKey::hammer_guide_title : LanguageKey::bomb_guide_title);
    // HideToast leaves the scale at 0, and GetNewPos has to measure the note at full size.
    m_ToastUI->SetScale(1);
    m_ToastUI->SetWorldPosition(values[2].As<Vec2>());
    m_ToastUI->SetAnchoredY(m_ToastUI->AnchoredPosition().y + (m_IsHammer ? HammerRise : BombRise));
    m_ToastUI->SetAnchoredPosition(GetNewPos());
    m_ToastUI->SetActive(true);
    m_ToastUI->SetAlpha(1);
    if (!values[1].As<bool>())
        return;

    m_ToastUI->SetScale(0);
    m_ToastUI->SetAlpha(0);
    m_ToastAni = Animate()
                     .Append(m_ToastUI->ScaleTo(1, ShowSeconds).Ease(Ease::OutBack))
                     .Append(m_ToastUI->FadeTo(1, ShowSeconds));
}

Vec2 HammerToastUI::GetNewPos() const
{
    const Rect screen = World::Instance().Root().CanvasBounds();
    const Rect toast = m_ToastUI->CanvasBounds();
    Vec2 position = m_ToastUI->AnchoredPosition();
    // A cut note goes to a fixed place rather than moving by the amount cut off. Side and top are
    // tested apart, so in a corner both x and y change.
    if (toast.min.x < screen.min.x)
        position.x = -SideX;
    else if (toast.max.x > screen.max.x)
        position.x = SideX;
    if (toast.max.y > screen.max.y)
        position.y = TopY;
    return position;
}

void HammerToastUI::HideHammerToast()
{
    if (PlayerPrefsUtil::GetBool(GetKey(), true))
        HideToast();
}

void HammerToastUI::HideToast()
{
    // A strike sends the hide event twice, as it starts and as it ends; the second finds the flag
    // down and does nothing.
    if (!std::exchange(m_ToastShow, false))
        return;
    m_ToastAni.Kill();
    m_ToastAni =
        Animate().Append(m_ToastUI->ScaleTo(0, HideSeconds)).Join(m_ToastUI->FadeTo(0, HideSeconds)).Then([this] {
            m_ToastUI->SetActive(false);
        });
}
