/*
 * Runs the confirmation sheet from opening to answer. The caller opens it, describes the product
 * and then asks, which connects the buttons and starts the opening animation. Either kind of
 * button leads to Close, which carries the choice through the closing animation to the callback.
 */
#include "services/SandboxStoreSheet.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SandboxStoreSheet);

namespace
{
constexpr float OpenSeconds = 0.25f;
constexpr float CloseSeconds = 0.15f;
constexpr float HiddenScale = 0.85f;
} // namespace

SandboxStoreSheet* SandboxStoreSheet::Open()
{
    auto* sheet = Instantiate<SandboxStoreSheet>("Services/SandboxStoreSheet", nullptr);
    // Made persistent at once, so that a scene change does not take the sheet and its pending
    // answer away.
    if (sheet)
        sheet->MakePersistent();
    return sheet;
}

void SandboxStoreSheet::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_TitleText, m_PriceText, m_PeriodText, m_ConfirmBtn, m_CancelBtns);
}

void SandboxStoreSheet::Describe(std::string_view title, std::string_view price, double subscriptionDays)
{
    m_TitleText->SetText(title);
    m_PriceText->SetText(price);
    m_PeriodText->SetTerm("store_period", subscriptionDays);
    // The period line is hidden for 0 days, that is, for a product that is no subscription.
    m_PeriodText->SetActive(subscriptionDays > 0);
}

void SandboxStoreSheet::Ask(Callback<void(bool)> onAnswer)
{
    m_OnAnswer = std::move(onAnswer);
    // The layout may give plain nodes, so a Button is added where none exists. Close relies on
    // this when it fetches the component unchecked.
    m_ConfirmBtn->GetOrAddComponent<Button>().OnClick(this, [this] { Close(true); });
    for (const Ref<Node>& button : m_CancelBtns)
        button->GetOrAddComponent<Button>().OnClick(this, [this] { Close(false); });

    SetAlpha(0);
    m_Content->SetScale(HiddenScale);
    Animate().Append(FadeTo(1, OpenSeconds)).Join(m_Content->ScaleTo(1, OpenSeconds).Ease(Ease::OutBack));
}

void SandboxStoreSheet::Close(bool isConfirmed)
{
    // All buttons are disconnected before the animation, so a second press cannot start another
    // close and answer twice.
    m_ConfirmBtn->GetComponent<Button>()->m_Clicked.Disconnect(this);
    for (const Ref<Node>& button : m_CancelBtns)
        button->GetComponent<Button>()->m_Clicked.Disconnect(this);

    // The opening may still be running and would pull alpha and scale the other way.
    KillTweens();
    Animate()
        .Append(FadeTo(0, CloseSeconds))
        .Join(m_Content->ScaleTo(HiddenScale, CloseSeconds))
        .Then([this, isConfirmed] {
            DestroyNode();
            m_OnAnswer(isConfirmed);
        });
}
