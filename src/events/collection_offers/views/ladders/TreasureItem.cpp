/*
 * Shows an entry button for the current ladder and opens the dialog that belongs to it. OnShow
 * places the content off to the side and starts a loop that picks ladder, picture and time each
 * second; PlayOutAni slides the content in, and OnHide ends the loop. The loop also sets
 * m_IsEndless, which the click reads.
 */
#include "events/collection_offers/views/ladders/TreasureItem.h"

#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/common/EventTime.h"

REGISTER_COMPONENT(TreasureItem);

namespace
{
constexpr Vec2 HiddenPosition{-200, 0};
constexpr float SlideSeconds = 0.2f;
} // namespace

void TreasureItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Content, m_Btn, m_Img, m_TxtTime, m_TreasureSprs);
}

void TreasureItem::OnCreate()
{
    m_Btn->AddListener(this, [this] { OnBtnClick(); });
}

void TreasureItem::OnShow()
{
    SetActive(true);
    m_Content->SetLocalPosition(HiddenPosition);
    // Ends a loop left from an earlier OnShow, so that two never run side by side.
    m_Refresh.Stop();
    m_Refresh = StartRoutine(RefreshTreasureUI());
}

void TreasureItem::PlayOutAni()
{
    m_Content->LocalMoveXTo(0, SlideSeconds);
}

void TreasureItem::OnHide()
{
    m_Refresh.Stop();
    SetActive(false);
}

std::string TreasureItem::GetTreasureTime(int remainSec)
{
    return CountdownLabel::DaysOrClock(remainSec);
}

Routine TreasureItem::RefreshTreasureUI()
{
    while (true)
    {
        // One reading serves both the choice of ladder and its time left, so they cannot fall on
        // different sides of a week's change.
        const DateTime now = EventTime::BestKnownNow();
        const OfferLadder& ladder = OfferLadder::OfWeek(now);
        // Compares addresses, so `ladder` must stay a reference; a copy would never match.
        m_IsEndless = &ladder == &OfferLadder::EndlessTreasure();
        // Needs at least one sprite in the list.
        m_Img->SetSprite(m_IsEndless ? m_TreasureSprs.front() : m_TreasureSprs.back());
        m_TxtTime->SetText(GetTreasureTime(ladder.GetRemain(now)));
        co_await Wait(1);
    }
}

void TreasureItem::OnBtnClick()
{
    UIManager::Instance().ShowUI(m_IsEndless ? UIPath::EndlessTreasureDialog : UIPath::MidNightPartyDialog);
}
