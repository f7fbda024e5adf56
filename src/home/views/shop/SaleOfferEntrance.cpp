/*
 * Keeps an entry in step with the current offer. UpdateUI looks up the offer and its product, sets
 * the button and the egg, and starts a countdown whose end calls UpdateUI again. A click or the
 * daily event opens the dialog with what the last UpdateUI found. OnCreate does not call UpdateUI,
 * so a subclass or an event must do it first.
 */
#include "home/views/shop/SaleOfferEntrance.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/UIManager.h"
#include "engine/core/Strings.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/Shop.h"

namespace
{
constexpr auto ThirdLook = "sale3";
} // namespace

void SaleOfferEntrance::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_OfferBtn, m_Egg, m_TimeText);
}

void SaleOfferEntrance::OnCreate()
{
    m_OfferBtn->AddListener(this, [this] { DailyShowOfferSale(); });
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::IAP_EVENT_UPDATE_SALE_ENTRANCE, this, &SaleOfferEntrance::UpdateUI);
    events.RegisterEvent(EventName::DAILY_SHOW_OFFER_SALE, this, &SaleOfferEntrance::DailyShowOfferSale);
}

void SaleOfferEntrance::UpdateUI()
{
    m_OfferData = IAPManager::Instance().CurrentOffer();
    // An offer whose product is not found is treated as no offer at all.
    m_SaleData = m_OfferData ? IAPManager::Instance().GetProductData(m_OfferData->id) : nullptr;
    m_OfferBtn->SetActive(m_SaleData != nullptr);
    // The old countdown stops before the early returns, so it cannot run on for an offer that is
    // gone.
    m_TimeText->Stop();
    if (!m_SaleData)
        return;

    DressEgg();
    // While inactive, the entry has its data but no running clock; a later UpdateUI has to start
    // it.
    if (!IsActive())
        return;
    // The refresh is put off with Invoke because UpdateUI stops and restarts this same label,
    // which is still in its own finishing callback.
    m_TimeText->Run(
        this, [end = m_OfferData->endDate] { return Shop::SecondsUntil(end); },
        [this](int64_t seconds) { return TimeText(seconds); }, [this] { Invoke(0, [this] { UpdateUI(); }); });
}

std::string SaleOfferEntrance::TimeText(int64_t seconds)
{
    return CountdownLabel::DaysOrClock(seconds);
}

// The remote configuration may name any look, and the catalogue a discount that the egg has no sign for.
void SaleOfferEntrance::DressEgg()
{
    const int rate = m_SaleData->m_Rate;
    // With a rate of 50 and a look called "sale1", it tries "50/sale1", then "50/sale3", and at
    // last plain "sale3".
    const std::string skins[] = {Format("{0}/{1}", rate, m_OfferData->icon), Format("{0}/{1}", rate, ThirdLook)};
    const auto skin = std::ranges::find_if(skins, [this](const std::string& name) { return m_Egg->HasSkin(name); });
    m_Egg->SetSkin(skin != std::end(skins) ? *skin : ThirdLook);
    m_Egg->ClearTracks();
    m_Egg->Loop("sale");
}

void SaleOfferEntrance::DailyShowOfferSale()
{
    // m_SaleData is set only when there is an offer, so this check covers m_OfferData too.
    if (m_SaleData)
        UIManager::Instance().ShowUI(UIPath::SaleOfferDialog, {*m_OfferData, *m_SaleData});
}
