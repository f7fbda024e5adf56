/*
 * Shows the event's entry button with a red dot while a step can be claimed, and opens the dialog
 * on a click. The dot is refreshed on creation, on each OnShow and by the manager's red-point
 * event.
 */
#include "events/collection_offers/views/dizi/DiziItem.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/views/dizi/DiziDialog.h"

REGISTER_COMPONENT(DiziItem);

namespace
{
constexpr Vec2 BeyondEdge{-200, 0};
constexpr float SlideSeconds = 0.2f;
} // namespace

void DiziItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_Btn, m_RedPoint);
}

void DiziItem::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::UpdateOnlineRedPoint, this, &DiziItem::UpdatePoint);
    m_Btn->AddListener(this, [this] { OnBtnClick(); });
    UpdatePoint();
}

void DiziItem::OnShow()
{
    SetActive(true);
    // Leaves the content 200 units to the left, so a caller of OnShow must follow with PlayOutAni
    // to bring it back to x 0.
    m_Content->SetLocalPosition(BeyondEdge);
    UpdatePoint();
}

void DiziItem::PlayOutAni()
{
    m_Content->LocalMoveXTo(0, SlideSeconds);
}

void DiziItem::OnHide()
{
    SetActive(false);
}

void DiziItem::UpdatePoint()
{
    m_RedPoint->SetActive(DiziManager::Instance().GetSaveData().HasClaimableStep());
}

void DiziItem::OnBtnClick()
{
    // Passed so that the dialog reports a click and not an automatic opening.
    UIManager::Instance().ShowUI(UIPath::DiziDialog, {DiziDialog::FROM_CLICK});
}
