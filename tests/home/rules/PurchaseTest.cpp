/*
 * Buys products through the IAPManager singleton and checks what the player gains, which events
 * and tracking reports follow and which dialog opens. The fixture subscribes to events and reports
 * in its constructor and gathers both in one list, so a test can compare their order. Purchases go
 * through a store whose sheet the test answers, or through a stub that reports one transaction
 * twice. Other tests move the clock to see subscriptions lapse, or collect the products offered
 * after a failure. The last one runs setup scripts in a game instead of calling the shop.
 */
#include "app/core/EventManager.h"
#include "app/definitions/EventName.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/store/PurchaseManager.h"
#include "support/EconomyTest.h"
#include "support/GameTest.h"

#include <set>

namespace
{
using enum PropType;
using Lines = std::vector<std::string>;

// In seconds, so that a skip of 6.99 * Day stops just short of a week.
constexpr double Day = 86400;

struct PurchaseTest : EconomyTest
{
    PurchaseTest()
    {
        using namespace EventName;
        for (const char* event : {IAP_EVENT_UPDATE_NO_ADS_STATE, IAP_EVENT_PURCHASE_SUCCESS, IAP_EVENT_SUBSCRIPTION,
                                  IAP_EVENT_UPDATE_SALE_ENTRANCE, TENPASS_PURCHASE_SUCCESS})
        {
            // The payer flag must already be set when an event goes out, so that a listener can
            // rely on it. The lambda copies the event pointer because it runs long after the loop
            // variable is gone.
            EventManager::Instance().RegisterEvent(event, &m_Listener, [this, event] {
                EXPECT_TRUE(m_Shop.IsPurchaseUser()) << event;
                m_Heard.push_back(event);
            });
        }
        Zorvane::ZorvEventHandler::OnPurchaseTrackEvent().Subscribe(
            &m_Listener, [this](double revenue, auto, auto) { m_Heard.push_back(Format("revenue {0}", revenue)); });
        Zorvane::ZorvEventHandler::OnSubscriptionTrackEvent().Subscribe(
            &m_Listener, [this](auto price, auto, auto, auto) { m_Heard.push_back(Format("subscribed {0}", price)); });
    }

    IAPManager& m_Shop = IAPManager::Instance();
    Owner m_Listener;
    // Events and tracking reports share this list in the order they arrive.
    Lines m_Heard;
};

// Reports one transaction over and over.
struct StutteringStore : InAppStore
{
    std::optional<std::string> PriceText(std::string_view) const override { return std::nullopt; }
    // Calls back before it returns, both times with the same transaction id, which is what marks
    // the second report as a repeat.
    void Purchase(std::string_view productId, Callback<void(const StorePurchase&)> onResult) override
    {
        StorePurchase purchase;
        purchase.m_Result = StorePurchase::Result::Completed;
        purchase.m_ProductId = productId;
        purchase.m_TransactionId = "one";
        onResult(purchase);
        onResult(purchase);
    }
};
} // namespace

TEST_F(PurchaseTest, EveryProductCanBeBoughtAtThePriceItsIdNames)
{
    ASSERT_EQ(m_Shop.Products().size(), 33u);
    double total = 0;
    for (const ProductData& product : m_Shop.Products())
    {
        SCOPED_TRACE(product.m_ID);
        // The number after the last underscore is the price rounded up: zq_coin_40 gives 40 and so
        // $39.99. An id that ends in a word, such as zq_pass, does not parse and counts as 6, for
        // $5.99.
        const int dollars = Strings::ParseInt(product.m_ID.substr(product.m_ID.rfind('_') + 1)).value_or(6);
        EXPECT_EQ(Zorvane::PurchaseManager::GetLocalizedPriceString(product.m_ID), Format("${0}.99", dollars - 1));

        Buy(product.m_ID);
        Goods expected;
        // Kinds the product lacks get no entry, since an entry of zero would differ from none in
        // the comparison.
        for (PropType kind : {Coin, Hammer, Bomb, Undo, Boost, Rocket})
            if (product.Count(kind) > 0)
                expected[kind] = product.Count(kind);
        EXPECT_EQ(TakeGains(), expected);
        total += dollars - 0.01;
        UIManager::Instance().CloseAllUI();
    }
    // Adding 33 prices in floating point piles up rounding errors, hence the tolerance.
    EXPECT_NEAR(m_Shop.GetTotalPurchaseValue(), total, 0.001);
    EXPECT_EQ(m_Shop.GetMaxValuePurchaseData(), 54.99);
    EXPECT_TRUE(m_Shop.IsBeginnerPurchased());
    EXPECT_TRUE(PlayerDataModule::Instance().TenPassIsGetPass());
    // For an id that is not on sale, the price passed in comes back formatted.
    EXPECT_EQ(Zorvane::PurchaseManager::GetLocalizedPriceString("unknown", 5.99), "$5.99");
}

TEST_F(PurchaseTest, TheShopListStartsWithTheCoinPacksAndHoldsNoOffer)
{
    Lines ids;
    for (const ProductData* product : m_Shop.ShopProductList())
    {
        EXPECT_FALSE(product->m_ID.starts_with("zq_offer"));
        ids.push_back(product->m_ID);
    }
    // Compares just the head of the list. A list of fewer than six would be padded with empty
    // strings and fail.
    ids.resize(6);
    EXPECT_EQ(ids, (Lines{"zq_coin_1", "zq_coin_3", "zq_coin_5", "zq_coin_10", "zq_coin_20", "zq_coin_40"}));
}

TEST_F(PurchaseTest, EachKindOfProductRaisesItsEventsAndOpensItsDialogInPlaceOfTheShop)
{
    using namespace EventName;
    const struct
    {
        // A null event means that the product raises nothing beyond the events common to these
        // cases.
        const char *id, *event, *report, *dialog;
        bool showsProduct;
    } cases[] = {
        {"zq_coin_1", nullptr, "revenue 0.99", UIPath::PurchaseSuccessDialog, true},
        {"zq_bundle_4", nullptr, "revenue 3.99", UIPath::BundlePurchaseSuccessDialog, true},
        {"zq_offer_beginner_2", IAP_EVENT_UPDATE_SALE_ENTRANCE, "revenue 1.99", UIPath::BundlePurchaseSuccessDialog,
         true},
        {"zq_pass", TENPASS_PURCHASE_SUCCESS, "revenue 5.99", UIPath::TenPassSuccessDialog, false},
        {IAPManager::SubscriptionID, IAP_EVENT_SUBSCRIPTION, "subscribed 2.99", UIPath::SubscriptionSuccessDialog,
         false},
        {IAPManager::ADFreeSubscriptionID, IAP_EVENT_SUBSCRIPTION, "subscribed 9.99",
         UIPath::ADFreePrivilegeSuccessDialog, false},
    };
    for (const auto& [id, event, report, dialog, showsProduct] : cases)
    {
        UIManager::Instance().CloseAllUI();
        // With the shop open at the time of purchase, the check of OpenPaths below proves that the
        // success dialog has taken its place.
        UIManager::Instance().ShowUI(UIPath::ShopPanel);
        Buy(id);

        Lines expected = {IAP_EVENT_UPDATE_NO_ADS_STATE, IAP_EVENT_PURCHASE_SUCCESS, report};
        // The product's own event comes second: zq_pass gives the no-ads update,
        // TENPASS_PURCHASE_SUCCESS, the purchase success and last its revenue.
        if (event)
            expected.insert(expected.begin() + 1, event);
        EXPECT_EQ(std::exchange(m_Heard, {}), expected) << id;
        EXPECT_EQ(UIManager::Instance().OpenPaths(), Lines{dialog});
        EXPECT_EQ(TopParameters()[0].As<ProductData>().m_ID, showsProduct ? id : "");
    }
}

TEST_F(PurchaseTest, CancellingOrFailingChangesNothingAndFreesTheStore)
{
    UIManager::Instance().ShowUI(UIPath::ShopPanel);
    // A snapshot of the stored keys, to prove that an abandoned purchase leaves no new record
    // behind.
    const Lines keys = Store::Keys();
    for (const char* button : {"m_CancelBtn", "m_CloseBtn"})
    {
        // The second round gets a sheet to answer because cancelling the first has released the
        // store.
        m_Shop.InitiatePurchase("zq_coin_1", "Test");
        AnswerSheet(button);
    }
    m_Shop.InitiatePurchase("unknown", "Test");
    RunFrames(2);
    // Skips the store and reports success for an id without a product, which must be ignored as
    // well.
    m_Shop.PurchaseSuccess("unknown");
    Settings::Set("services.store", "fails");
    Buy("zq_coin_1");

    EXPECT_EQ(Store::Keys(), keys);
    EXPECT_EQ(m_Heard, Lines{});
    EXPECT_EQ(TopDialog(), UIPath::ShopPanel);
    // A flag left standing here would block the next purchase, as the following test relies on.
    EXPECT_FALSE(Zorvane::PurchaseManager::IsPurchasing());
}

TEST_F(PurchaseTest, OnePurchaseRunsAtATimeAndATransactionPaysOnce)
{
    m_Shop.InitiatePurchase("zq_coin_1", "Test");
    // The first sheet is still unanswered, so this request is dropped and the answer goes to
    // zq_coin_1, which pays its 200 coins.
    Buy("zq_coin_40");
    EXPECT_EQ(TakeGains(), (Goods{{Coin, 200}}));

    Provide<InAppStore>(std::make_unique<StutteringStore>());
    m_Shop.InitiatePurchase("zq_coin_1", "Test");
    // The store has reported twice, yet the gain is 200 and not 400.
    EXPECT_EQ(TakeGains(), (Goods{{Coin, 200}}));
}

TEST_F(PurchaseTest, SubscriptionsLapseAfterTheirOwnPeriods)
{
    Buy(IAPManager::SubscriptionID);
    EXPECT_FALSE(m_Shop.IsADFreeSubscribed());
    Buy(IAPManager::ADFreeSubscriptionID);

    Clock::Skip(6.99 * Day);
    // Moves the local time far ahead while hardly any time has passed; the period must follow
    // elapsed time and not the local date.
    Clock::SetZone("Pacific/Kiritimati");
    EXPECT_TRUE(m_Shop.IsSubscribed());
    // A subscriber is offered no revive product, where others get the subscription for a second
    // failure.
    EXPECT_EQ(m_Shop.GetReviveProduct(2), nullptr);
    // Now 7.01 days have passed, beyond the first subscription's week; the 23 days skipped below
    // make 30.01 and end the other.
    Clock::Skip(0.02 * Day);
    EXPECT_FALSE(m_Shop.IsSubscribed());
    EXPECT_TRUE(m_Shop.IsADFreeSubscribed());
    Clock::Skip(23 * Day);
    EXPECT_FALSE(m_Shop.IsADFreeSubscribed());
    EXPECT_TRUE(m_Shop.IsPurchaseUser());
}

TEST_F(PurchaseTest, APayerFromAnotherDeviceGetsAPurchaseTimeOnce)
{
    // Has no effect yet, as the player does not count as a payer.
    m_Shop.FixLastPurchaseTime();
    m_Shop.SetIsPurchaseUser(true);
    EXPECT_EQ(m_Shop.GetLastPurchaseTime(), DateTime::MinValue());
    for (const char* now : {"2025-04-01", "2025-05-01"})
    {
        SetNow(now);
        // The first call fills in the current date. The second, a month later, finds a time and
        // must leave it alone.
        m_Shop.FixLastPurchaseTime();
        EXPECT_EQ(m_Shop.GetLastPurchaseTime(), DateTime(2025, 4, 1));
    }
}

TEST_F(PurchaseTest, OnlyAFirstFailureOffersCoins)
{
    std::set<std::string> first, later;
    // A first failure draws from three products. If the draw is even, 50 rounds miss one of them
    // about five times in a billion runs.
    for (int i = 0; i < 50; ++i)
    {
        first.insert(m_Shop.GetReviveProduct(1)->m_ID);
        // Covers failure counts from 2 to 51.
        later.insert(m_Shop.GetReviveProduct(2 + i)->m_ID);
    }
    EXPECT_EQ(first, (std::set<std::string>{"zq_coin_3", "zq_coin_5", IAPManager::SubscriptionID}));
    EXPECT_EQ(later, std::set<std::string>{IAPManager::SubscriptionID});
    EXPECT_EQ(m_Shop.GetReviveProduct(0), nullptr);
}

using SubscriberTest = GameTest;

TEST_F(SubscriberTest, EachSetUpScriptGivesItsOwnSubscription)
{
    Play("include setup/revival_subscriber.play\nwait 0.1");
    EXPECT_TRUE(IAPManager::Instance().IsSubscribed());
    // Checked before the second script runs, because from then on both subscriptions could be
    // active.
    EXPECT_FALSE(IAPManager::Instance().IsADFreeSubscribed());
    Play("include setup/ad_free_subscriber.play");
    EXPECT_TRUE(IAPManager::Instance().IsADFreeSubscribed());
}
