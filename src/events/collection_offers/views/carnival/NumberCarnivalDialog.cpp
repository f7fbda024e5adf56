/*
 * Hosts the carnival's introduction: it passes the data to the dialog's inner UI and holds the
 * caller's callback until the dialog has closed. The close and play buttons do the same thing, so
 * the caller can't tell from the callback which one was used.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalDialog.h"

#include "app/core/GameManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogUI.h"

REGISTER_COMPONENT(NumberCarnivalDialog);

namespace
{
constexpr float PadScale = 0.9f;
} // namespace

void NumberCarnivalDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_DialogUI, m_CloseBtn, m_PlayBtn);
}

void NumberCarnivalDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_PlayBtn->AddListener(this, [this] { CloseSelf(); });
    if (GameManager::IsPad())
        m_DialogUI->SetScale(PadScale);
}

void NumberCarnivalDialog::OnShow(const AnyList& parameters)
{
    const auto data = parameters[0].As(NumberCarnivalDialogData::Current());
    // Kept here because OnCloseOver gets no parameters.
    m_CloseCallBack = data.CloseCallBack;
    m_DialogUI->OnShow(data);
}

void NumberCarnivalDialog::OnCloseOver()
{
    m_CloseCallBack();
}
