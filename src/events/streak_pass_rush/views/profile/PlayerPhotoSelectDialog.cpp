/*
 * Edits the player's name and photo on working copies and writes them back only on closing. A tap
 * in the list arrives as SelectPhotoItem and changes selectedPhotoId and the card, nothing stored.
 * OnShow fills the parts and hides them, OnShowOver plays them in, and a close with a valid name
 * saves first, then plays them out and closes the dialog.
 */
#include "events/streak_pass_rush/views/profile/PlayerPhotoSelectDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CircularScrollRect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "events/common/AssetManager.h"
#include "events/common/PlayerPhotoAsset.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/profile/PlayerPhotoItem.h"

REGISTER_COMPONENT(PlayerPhotoSelectDialog);

namespace
{
constexpr float GridWidth = 680;

constexpr float CardHiddenScale = 0.5f;
constexpr float CardSwollenScale = 1.05f;
constexpr float ButtonHiddenScale = 0.1f;
constexpr float ButtonLeavingScale = 0.6f;
constexpr float ButtonSwollenScale = 1.2f;

constexpr float SwellSeconds = 0.15f;
constexpr float ShrinkSeconds = 0.1f;
constexpr float SnapSeconds = 0.05f;
constexpr float CardFadeSeconds = 0.2f;
constexpr float SlideSeconds = 0.3f;
constexpr float FadeSeconds = 0.15f;

// The fade ends at 0.15 seconds, halfway through the 0.3 seconds of the move. The entrance uses it
// with alpha 1, the exit with 0.
Sequence Slide(Node& part, Vec2 position, float alpha)
{
    return part.Animate()
        .Append(part.LocalMoveTo(position, SlideSeconds).Ease(Ease::OutBack))
        .Join(part.FadeTo(alpha, FadeSeconds));
}
} // namespace

void PlayerPhotoSelectDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_NameInputField, m_imgPlayerPhoto, m_circularScrollRect, m_ParentRt, m_btnClose);
    BIND(fields, m_photoBg, m_transArrow, m_arrowPos, m_transPanel, m_panelPos, m_transCloseBtn);
}

void PlayerPhotoSelectDialog::OnShow(const AnyList& /*parameters*/)
{
    const TournamentController& tournament = TournamentController::Instance();
    // Nothing here changes the frame. It is held so that Save can hand it back together with the
    // photo.
    selectedFrameId = tournament.GetPlayerPhotoFrameID();
    ShowPhoto(tournament.GetPlayerPhotoID());
    m_NameInputField->SetText(PlayerPrefsUtil::GetString(GameDefine::UserName));
    ShowPhotoList();
    HideForEntrance();

    m_btnClose->AddListener(this, [this] { OnClickClose(); });
    EventManager::Instance().RegisterEvent(EventName::SelectPhotoItem, this,
                                           &PlayerPhotoSelectDialog::OnSelectPhotoItem);
}

void PlayerPhotoSelectDialog::OnSelectPhotoItem(const EventInfo& info)
{
    m_HasPicked = true;
    ShowPhoto(info.Value.As<std::string>());
}

void PlayerPhotoSelectDialog::ShowPhotoList()
{
    // Shifts the grid by half the spare width: a list 1080 wide gives (1080 - 680) / 2 = 200.
    m_ParentRt->SetAnchoredX((m_circularScrollRect->Width() - GridWidth) / 2);
    m_circularScrollRect->Init(this, [this](Node& view, int index) {
        const std::string id = PlayerPhotoAsset::IdOf(index);
        // A photo scrolled into view after the tap has missed the event, so its tick is worked out
        // from the current selection here.
        view.GetComponent<PlayerPhotoItem>()->Show(id, m_HasPicked && id == selectedPhotoId);
    });
    m_circularScrollRect->ShowList(AssetManager::Instance().GetPlayerPhotoCount());
}

void PlayerPhotoSelectDialog::ShowPhoto(const std::string& id)
{
    selectedPhotoId = id;
    m_imgPlayerPhoto->SetSprite(AssetManager::Instance().GetPlayerPhotoSprite(id));
}

void PlayerPhotoSelectDialog::HideForEntrance()
{
    m_photoBg->SetScale(CardHiddenScale);
    m_transCloseBtn->SetScale(ButtonHiddenScale);
    for (Node* part : {m_photoBg, m_transArrow, m_transPanel, m_transCloseBtn})
        part->SetAlpha(0);
    // Must be read before the entrance moves the two parts, because PlayExit slides them back to
    // these positions.
    posArrowOrigion = m_transArrow->LocalPosition();
    posPanelOrigion = m_transPanel->LocalPosition();
}

void PlayerPhotoSelectDialog::OnShowOver()
{
    // Append waits for the longest part so far. The card swells until 0.15 but fades in until 0.2,
    // so its shrinking and both slides start at 0.2; the slides end at 0.5, and the close button
    // then pops up until 0.7.
    m_Entrance = Animate()
                     .Append(m_photoBg->ScaleTo(CardSwollenScale, SwellSeconds))
                     .Join(m_photoBg->FadeTo(1, CardFadeSeconds))
                     .Append(m_photoBg->ScaleTo(1, ShrinkSeconds).Ease(Ease::InQuad))
                     .Join(Slide(*m_transArrow, m_arrowPos->LocalPosition(), 1))
                     .Join(Slide(*m_transPanel, m_panelPos->LocalPosition(), 1))
                     .Append(m_transCloseBtn->ScaleTo(ButtonSwollenScale, SwellSeconds))
                     .Join(m_transCloseBtn->FadeTo(1, FadeSeconds))
                     .Append(m_transCloseBtn->ScaleTo(1, SnapSeconds).Ease(Ease::InQuad));
}

void PlayerPhotoSelectDialog::OnClickClose()
{
    const std::string name = m_NameInputField->GetText();
    // With a name that fails the check the dialog stays open and nothing is saved.
    if (IsOpening() || !TournamentController::CheckNameValidity(name))
        return;
    // From here on a second close, or another avatar, would not be saved.
    SetInteractable(false);
    Save(name);
    PlayExit();
}

void PlayerPhotoSelectDialog::Save(const std::string& name)
{
    TournamentController& tournament = TournamentController::Instance();
    // When photo, frame and name are all as stored, nothing is written and no listener has to
    // redraw.
    if (selectedPhotoId == tournament.GetPlayerPhotoID() && selectedFrameId == tournament.GetPlayerPhotoFrameID() &&
        name == PlayerPrefsUtil::GetString(GameDefine::UserName))
        return;
    tournament.SetPlayerName(name);
    tournament.ResetPlayerPhoto(selectedPhotoId, selectedFrameId);
    // Comes after both writes, because a listener such as TenRushController redraws from the
    // stored data straight away.
    EventManager::Instance().TriggerEvent(EventName::RefreshLocalPlayerPhoto);
}

void PlayerPhotoSelectDialog::PlayExit()
{
    // Brings an unfinished entrance to its end, so that two sequences don't pull at the same
    // nodes.
    m_Entrance.Complete();
    // 0.15 for the button's swelling, 0.3 for the slides and 0.15 for the card's swelling make 0.6
    // seconds. The shrinking is inserted there because Append would wait for the card's fade,
    // which ends at 0.65, and the card would then shrink unseen.
    const float cardShrinksAt = SwellSeconds + SlideSeconds + SwellSeconds;
    Animate()
        .Append(m_transCloseBtn->ScaleTo(ButtonSwollenScale, SwellSeconds))
        .Append(m_transCloseBtn->ScaleTo(ButtonLeavingScale, ShrinkSeconds).Ease(Ease::InQuad))
        .Join(m_transCloseBtn->FadeTo(0, ShrinkSeconds))
        .Join(Slide(*m_transArrow, posArrowOrigion, 0))
        .Join(Slide(*m_transPanel, posPanelOrigion, 0))
        .Append(m_photoBg->ScaleTo(CardSwollenScale, SwellSeconds))
        .Join(m_photoBg->FadeTo(0, CardFadeSeconds))
        .Insert(cardShrinksAt, m_photoBg->ScaleTo(CardHiddenScale, ShrinkSeconds).Ease(Ease::InQuad))
        .Then([this] { CloseSelf(); });
}
