/*
 * Keeps the entry's red point current, opens the dialog on a tap, and splits its entrance into
 * OnShow, which parks the content off to the side, and PlayOutAni, which slides it in.
 */
#include "events/collection_offers/views/newbie/NewbieItem.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/newbie/NewbieCountdown.h"

REGISTER_COMPONENT(NewbieItem);

namespace
{
constexpr Vec2 BeyondEdge{200, 0};
constexpr float SlideSeconds = 0.2f;
} // namespace

void NewbieItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_Btn, m_RedPoint, m_Countdown);
}

void NewbieItem::OnCreate()
{
    // A closed dialog may have seen a claim, so that event refreshes the red point as well.
    for (const char* name : {EventName::UpdateNewbieRedPoint, EventName::CloseDialog})
        EventManager::Instance().RegisterEvent(name, this, &NewbieItem::UpdateNewbieRedPoint);
    m_Btn->AddListener(this, [this] { OnClickBtn(); });
}

void NewbieItem::OnClickBtn()
{
    UIManager::Instance().ShowUI(UIPath::NewbieDialog);
}

void NewbieItem::Show()
{
    UpdateNewbieRedPoint();
    SetActive(true);
    m_Countdown->StartRefreshTime();
}

void NewbieItem::Hide()
{
    // A hidden entry needs no ticks; Show starts them again.
    m_Countdown->StopTime();
    SetActive(false);
}

void NewbieItem::OnShow()
{
    Show();
    // Only the content is moved, by 200 along x; the entry itself keeps its place.
    m_Content->SetLocalPosition(BeyondEdge);
}

void NewbieItem::PlayOutAni()
{
    m_Content->LocalMoveXTo(0, SlideSeconds);
}

void NewbieItem::UpdateNewbieRedPoint()
{
    m_RedPoint->SetActive(NewbieManager::Instance().HasAllNoClaim());
}
