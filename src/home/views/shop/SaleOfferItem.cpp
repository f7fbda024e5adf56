/*
 * OnShow parks the content to the left and refreshes the offer, PlayOutAni slides it in, and
 * OnHide stops the clock.
 */
#include "home/views/shop/SaleOfferItem.h"

#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SaleOfferItem);

namespace
{
constexpr Vec2 WaitingPosition{-200, 0};
constexpr float SlideSeconds = 0.2f;
constexpr float ClockFontSize = 26;
constexpr float DaysFontSize = 30;
} // namespace

void SaleOfferItem::Bind(Fields& fields)
{
    SaleOfferEntrance::Bind(fields);
    BIND(fields, m_Content);
}

void SaleOfferItem::OnShow()
{
    // A slide still running would pull the content away from its waiting position.
    m_Content->KillTweens();
    m_Content->SetLocalPosition(WaitingPosition);
    // It must be active before UpdateUI, which starts no countdown otherwise.
    SetActive(true);
    UpdateUI();
}

void SaleOfferItem::PlayOutAni()
{
    m_Content->LocalMoveXTo(0, SlideSeconds);
}

void SaleOfferItem::OnHide()
{
    m_TimeText->Stop();
    SetActive(false);
}

std::string SaleOfferItem::TimeText(int64_t seconds)
{
    // 90000 seconds is over a day and gets size 30; 86399 gets 26.
    const bool showsDays = TimeSpan::FromSeconds(static_cast<double>(seconds)).Days() > 0;
    m_TimeText->GetComponent<Text>()->SetFontSize(showsDays ? DaysFontSize : ClockFontSize);
    return SaleOfferEntrance::TimeText(seconds);
}
