/*
 * Chooses the offer on sale now and limits how often two pop-ups appear. CurrentOffer reads the
 * remote configuration and asks the beginner, date, weekday and common offers in that order,
 * stopping at the first that answers. Each answer is a copy of the configured offer with its end
 * date filled in. For the pop-ups, UpdateShowData clears a stored flag when enough days have
 * passed, and the Show methods set it again, so each appears at most once per period.
 */
#include "home/rules/IAPManager.h"
#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/EventName.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sdk/core/FirebaseRemoteConfig.h"

namespace
{
constexpr auto OfferIndexKey = "OfferIndex";
constexpr auto NoticeDateKey = "LastRemoveAdsNoticeDate";
constexpr auto NoticeShownKey = "RemoveAdsNoticeIsShow";
constexpr auto OfferDateKey = "TodayShowDialogDate";
constexpr auto OfferShownKey = "TodayOfferSaleShow";

constexpr int DaysPerWeek = 7;
constexpr int NoticeEveryDays = 3;
// Counted from the day of the first start, which is 0.
constexpr int FirstNoticeDay = 2;
// The level index from which the offer pops up, for players of the old and the new tutorial.
constexpr int FirstOfferLevelOldGuide = 4;
constexpr int FirstOfferLevel = 7;

std::optional<OfferConfig> ReadOfferConfig()
{
    const std::string text = Zorvane::FirebaseRemoteConfig::GetStringValue(RemoteConfigDefine::iap_offer_config);
    std::optional<OfferConfig> config = FromJson<OfferConfig>(text);
    // An empty text means that nothing is configured and passes silently. Only a text that cannot
    // be parsed is logged.
    if (!config && !text.empty())
        Log::Warning(Format("{0} cannot be read, so there is no offer", RemoteConfigDefine::iap_offer_config));
    return config;
}

OfferData EndingAt(OfferData offer, DateTime end)
{
    offer.endDate = end;
    return offer;
}

int64_t DaysIntoWeekdayOffer(const OfferData& offer, int dayOfWeek)
{
    // Days since the offer last began, wrapping over the end of the week. An offer that begins on
    // weekday 5 is 0 days old on day 5, and 1 - 5 + 7 = 3 days old on day 1.
    return int64_t{dayOfWeek} - offer.weekday + (dayOfWeek < offer.weekday ? DaysPerWeek : 0);
}

std::optional<OfferData> BeginnerOffer(const std::optional<OfferData>& offer, DateTime today)
{
    if (!offer)
        return std::nullopt;
    // With a duration of 3 and an active day of 1, 2 days are left and the offer ends at midnight
    // two days from today. At 0 or below there is none.
    const double daysLeft = static_cast<double>(offer->duration) - GameManager::ActiveDay();
    return daysLeft > 0 ? std::optional(EndingAt(*offer, today.AddDays(daysLeft))) : std::nullopt;
}

std::optional<OfferData> DateOffer(const std::vector<OfferData>& offers, DateTime today)
{
    // The order of the list is the priority: the first offer that covers today wins.
    for (const OfferData& offer : offers)
    {
        const DateTime firstDay = offer.date_start.Date();
        if (firstDay <= today && today < firstDay.AddDays(offer.duration))
            return EndingAt(offer, offer.date_start.AddDays(offer.duration));
    }
    return std::nullopt;
}

std::optional<OfferData> WeekdayOffer(const std::vector<OfferData>& offers, bool isLow, DateTime today)
{
    const int dayOfWeek = static_cast<int>(today.DayOfWeek());
    for (const OfferData& offer : offers)
    {
        // Both price tiers share this list, so the tier is checked here, while the common offers
        // come in separate lists.
        if (offer.low_offer != isLow || !IAPManager::InWeekday(offer, dayOfWeek))
            continue;
        // An offer of 3 days from weekday 5 is 2 days old on day 0. That leaves 1 day, so it ends
        // at the coming midnight.
        const int64_t daysLeft = offer.duration - DaysIntoWeekdayOffer(offer, dayOfWeek);
        return EndingAt(offer, today.AddDays(static_cast<double>(daysLeft)));
    }
    return std::nullopt;
}

// The rotation moves on once on each day that it is asked.
std::optional<OfferData> CommonOffer(const std::vector<OfferData>& offers, DateTime today)
{
    if (offers.empty())
        return std::nullopt;

    int index = PlayerPrefsUtil::GetInt(OfferIndexKey, -1);
    // Filling this entry stops later calls from moving the index again until it is emptied. The
    // first move goes from -1 to 0. CurrentOffer comes here only if no other offer applies, so
    // days with another offer do not move the rotation.
    if (PlayerPrefsUtil::GetString(GameDefine::OfferIdToday).empty())
    {
        // Stops at the largest int instead of overflowing.
        index = SaturatingAdd(index, 1);
        PlayerPrefsUtil::SetInt(OfferIndexKey, index);
        PlayerPrefsUtil::SetString(GameDefine::OfferIdToday, std::to_string(index));
    }
    const int count = static_cast<int>(offers.size());
    // Keeps the index within the list, whatever its length now, and even when negative: with 3
    // offers, 7 gives 1 and -1 gives 2.
    const OfferData& offer = offers[(index % count + count) % count];
    return EndingAt(offer, today.AddDays(offer.duration));
}

void RenewPopUp(std::string_view dateKey, std::string_view shownKey, int everyDays)
{
    const DateTime today = Clock::Today();
    // The stored date is that of the last renewal, not of the last showing. With 3 days, a renewal
    // on the 10th is followed by the next on the 13th at the earliest.
    if ((today - PlayerPrefsUtil::GetDateTime(dateKey)).Days() < everyDays)
        return;
    PlayerPrefsUtil::SetDateTime(dateKey, today);
    PlayerPrefsUtil::SetBool(shownKey, false);
}
} // namespace

std::optional<OfferData> IAPManager::CurrentOffer() const
{
    GameManager::CheckCrossDay();
    const std::optional<OfferConfig> config = ReadOfferConfig();
    if (!config)
        return std::nullopt;

    const DateTime now = Clock::Now();
    const DateTime today = now.Date();
    // A total exactly at the baseline still counts as low.
    const bool isLow = GetTotalPurchaseValue() <= config->offer_baseline;

    std::optional<OfferData> offer;
    if (!IsBeginnerPurchased())
        offer = BeginnerOffer(config->beginner_offer, today);
    if (!offer)
        offer = DateOffer(config->date_offer, today);
    if (!offer)
        offer = WeekdayOffer(config->weekday_offer, isLow, today);
    if (!offer)
        offer = CommonOffer(isLow ? config->common_offer_low : config->common_offer_high, today);

    // An entrance asks again as soon as its offer has ended, so one that is over already would keep it asking.
    return offer && offer->endDate > now ? offer : std::nullopt;
}

bool IAPManager::InWeekday(const OfferData& offer, int dayOfWeek)
{
    return DaysIntoWeekdayOffer(offer, dayOfWeek) < offer.duration % DaysPerWeek;
}

void IAPManager::UpdateShowData()
{
    RenewPopUp(NoticeDateKey, NoticeShownKey, NoticeEveryDays);
    RenewPopUp(OfferDateKey, OfferShownKey, 1);
}

bool IAPManager::ShowRemoveAdsNoticeDialog()
{
    // Compares dates without their time, so a first start shortly before midnight makes the next
    // morning day 1.
    const int day = (Clock::Today() - GameManager::GetFirstOpenTime().Date()).Days();
    if (IsPurchaseUser() || PlayerPrefsUtil::GetBool(NoticeShownKey) || day < FirstNoticeDay)
        return false;

    UIManager::Instance().ShowUI(UIPath::RemoveAdsNoticeDialog);
    PlayerPrefsUtil::SetBool(NoticeShownKey, true);
    return true;
}

bool IAPManager::ShowOfferSaleDialog()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const int firstLevel = player.IsUseOldGuide() ? FirstOfferLevelOldGuide : FirstOfferLevel;
    // The level matters only in the first stage. There, with the new tutorial, index 6 is still
    // too early and index 7 is enough.
    const bool isBeginner = player.UnlockedStageIndex() == 0 && player.UnlockedLevelIndex() < firstLevel;
    if (isBeginner || PlayerPrefsUtil::GetBool(OfferShownKey))
        return false;

    // Only raises the event. The flag is set and true returned without waiting for a dialog.
    EventManager::Instance().TriggerEvent(EventName::DAILY_SHOW_OFFER_SALE);
    PlayerPrefsUtil::SetBool(OfferShownKey, true);
    return true;
}
