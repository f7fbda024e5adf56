/*
 * Drives the shop and the dialogs for offers, coins and gifts with play scripts, then checks what
 * shows on screen and what the player holds. Many tests loop over a table of cases; some start the
 * game afresh for each case, while others build on what the case before left behind. Waits between
 * the steps let dialogs open, close or settle before the next check.
 */
#include "app/core/EventManager.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/World.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Pointer.h"
#include "home/rules/IAPManager.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace
{
class ShopTest : public GameTest
{
protected:
    static Node& Named(std::string_view path) { return *Screen::NodesNamed(path).at(0); }

    // The products that show in a row or column of the shop.
    static std::string Shown(std::string_view container)
    {
        // Each name is followed by a space, the last one too, so expected texts end in a space.
        // The order is that of the children.
        std::string ids;
        for (const Node* item : Named(container).Children())
            if (item->IsActiveSelf())
                ids += item->Name() + " ";
        return ids;
    }

    // All that the player owns, in coins.
    static int Worth()
    {
        // Weighing each prop kind by its price gives one number, so a prize can be checked
        // whatever kind it comes in.
        int worth = 0;
        for (const PropType kind : EnumValues<PropType>())
            worth += PlayerDataModule::Instance().GetPropNum(kind) * IAPManager::GetPropPrice(kind);
        return worth;
    }
};

TEST_F(ShopTest, WhoeverHasSpentMoreIsShownDearerGoods)
{
    // Spending set in one case stays for the next: the third sets only the maximum and still has
    // the total of 25 from the second, and the last sets nothing at all.
    const struct
    {
        const char* spending;
        const char* coins;
        const char* bundle;
    } cases[] = {
        {"set TotalPurchaseValue text 3", "zq_coin_1 zq_coin_3 zq_coin_5 ", "zq_bundle_4 "},
        {"set TotalPurchaseValue text 25\nset MaxPurchaseValue text 10", "zq_coin_3 zq_coin_5 zq_coin_10 ",
         "zq_bundle_4 "},
        {"set MaxPurchaseValue text 12", "zq_coin_5 zq_coin_10 zq_coin_20 ", "zq_bundle_36 "},
        {"# Opened again, it looks the same.", "zq_coin_5 zq_coin_10 zq_coin_20 ", "zq_bundle_36 "},
    };
    Play("include setup/shopper.play");
    for (const auto& [spending, coins, bundle] : cases)
    {
        Play(spending);
        Play("include setup/open_shop.play");
        EXPECT_EQ(Shown("SmallCoins"), coins) << spending;
        EXPECT_EQ(Shown("Bundles"), bundle) << spending;
        Play("tap m_BackBtn\nwait 1");
    }
}

TEST_F(ShopTest, ATouchMovesThePagesOrTheListButNeverBoth)
{
    // A first step of 11 along x gives the drag to the pages even if it then runs 90 along y, and
    // one of 11 along y gives it to the list even if it then runs 200 along x. Ending 60 to the
    // left leaves the pages at 510, while 61 takes them to -430. The last case starts from there
    // and must bring them back.
    const struct
    {
        Vec2 first, then;
        float pagesX;
        bool scrolls;
    } cases[] = {
        {{30, 0}, {61, 0}, 510, false},      {{-30, 0}, {-60, 0}, 510, false}, {{0, -11}, {-200, -90}, 510, true},
        {{-11, 0}, {-61, -90}, -430, false}, {{30, 0}, {61, 0}, 510, false},
    };
    Play("include setup/shopper.play\ninclude setup/open_shop.play\nreveal Subscriptions");
    for (const auto& [first, then, pagesX, scrolls] : cases)
    {
        // Read anew in each case, since an earlier drag may have moved the list.
        const Vec2 centre = Named("Subscriptions").CanvasBounds().Centre();
        const Vec2 start = World::Instance().CanvasToScreen(centre);
        Pointer::Press(start);
        // For a first offset of 30 and a last of 61 the pointer goes through 0, 30, 45.5 and 61.
        for (const Vec2 step : {Vec2{}, first, (first + then) / 2, then})
        {
            Pointer::Move(start + step);
            m_Driver.Wait(0.2f);
        }
        Pointer::Release(start + then);
        // The position below is compared exactly, so the pages must have come to rest.
        m_Driver.Wait(1);
        EXPECT_EQ(Named("m_Pages").AnchoredPosition().x, pagesX) << then.x;
        EXPECT_EQ(std::abs(Named("Subscriptions").CanvasBounds().Centre().y - centre.y) > 1, scrolls) << then.x;
    }
}

TEST_F(ShopTest, AnOfferOutsideTheCatalogueIsNotSoldAndAnUnknownLookGetsAPlainOne)
{
    const struct
    {
        const char* id;
        const char* icon;
        bool isSold;
    } cases[] = {
        {"zq_offer_gone", "sale1", false},
        {"zq_offer_w1_11", "sale9", true},
    };
    Play("include setup/shopper.play\nwait 1");
    for (const auto& [id, icon, isSold] : cases)
    {
        // Set before the events are triggered, so that the entrance and the dialog go by this
        // case's offer.
        SetRemoteValue(RemoteConfigDefine::iap_offer_config,
                       Format(R"({{"common_offer_low": [{{"id": "{0}", "icon": "{1}", "duration": 1}]}})", id, icon));
        EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_UPDATE_SALE_ENTRANCE);
        EXPECT_EQ(Screen::NodesNamed("SaleOfferBtn/m_OfferBtn").empty(), !isSold) << id;
        EventManager::Instance().TriggerEvent(EventName::DAILY_SHOW_OFFER_SALE);
        Play("wait 1");
        EXPECT_EQ(UIManager::Instance().GetUI(UIPath::SaleOfferDialog) != nullptr, isSold) << id;
        UIManager::Instance().CloseAllUI();
        Play("wait 0.5\ninclude setup/open_shop.play");
        EXPECT_EQ(Screen::NodesNamed("ShopPanel/Offer").empty(), !isSold) << id;
        Play("tap m_BackBtn\nwait 1");
    }
}

TEST_F(ShopTest, TheEggHasASignForEveryOfferOfTheCatalogueInEachLook)
{
    Play("include setup/shopper.play\nwait 1");
    const Rig& egg = *Named("SaleOfferBtn/m_Egg").GetComponent<Rig>();
    for (const ProductData& product : IAPManager::Instance().Products())
    {
        if (product.m_SaleType != SaleType::Offer)
            continue;
        // A skin is named by rate and look with a slash between. A missing pair fails with the
        // product and the look that lack it.
        for (const char* icon : {"sale1", "sale2", "sale3"})
            EXPECT_TRUE(egg.HasSkin(Format("{0}/{1}", product.m_Rate, icon))) << product.m_ID << " " << icon;
    }
}

TEST_F(ShopTest, TheOfferDialogSpreadsFewerPropsFurther)
{
    // Spacing falls by 36 for each kind of prop in the offer: 180 with none, 180 - 3 * 36 = 72
    // with three, and 0 with five.
    const struct
    {
        int hammers, bombs, undos, boosts, rockets;
        float spacing;
    } cases[] = {
        // Coins alone take no cell of their own in the count, and a booster does.
        {0, 0, 0, 0, 0, 180}, {1, 0, 0, 0, 0, 144}, {0, 0, 0, 1, 0, 144},
        {1, 0, 1, 1, 0, 72},  {1, 1, 1, 1, 0, 36},  {1, 1, 1, 1, 1, 0},
    };
    Play("include setup/shopper.play\nwait 1");
    for (const auto& [hammers, bombs, undos, boosts, rockets, spacing] : cases)
    {
        // A copy, so the counts set below leave the catalogue as it was.
        ProductData product = *IAPManager::Instance().GetProductData("zq_offer_w2_8");
        product.m_HammerNum = hammers;
        product.m_BombNum = bombs;
        product.m_UndoNum = undos;
        product.m_BoostNum = boosts;
        product.m_RocketNum = rockets;
        OfferData offer;
        offer.id = product.m_ID;
        UIManager::Instance().ShowUI(UIPath::SaleOfferDialog, {offer, product});
        Play("wait 0.1");
        EXPECT_FLOAT_EQ(Named("SaleOfferDialog/m_Cells").GetComponent<HorizontalLayout>()->Spacing().x, spacing)
            << hammers + bombs + undos + boosts + rockets;
        UIManager::Instance().CloseAllUI();
        Play("wait 0.5");
    }
}

TEST_F(ShopTest, ASecondTapWhileADialogClosesGivesNothingMore)
{
    // Expected values fit one tap only. Buying bombs takes 1000 coins to 600, so a second purchase
    // at the same 400 would leave 200.
    const struct
    {
        const char* opening;
        const char* button;
        const char* expected;
    } cases[] = {
        {"set PropCoinNum int 1000\nopen Prefab/Dialog/CoinShopDialog", "Small/m_BuyBtn",
         "expect PropCoinNum 600\nexpect PropBombNum 2"},
        {"wait 1\nopen Prefab/Dialog/ShopFreeRewardDialog\nuntil ShopFreeRewardDialog/m_ClaimBtn",
         "ShopFreeRewardDialog/m_ClaimBtn", "expect PropCoinNum 540"},
        {"include setup/open_shop.play\nreveal Hammer", "Hammer/m_BuyBtn",
         "expect PropCoinNum 260\nexpect PropHammerNum 3"},
        {"wait 1\nopen Prefab/Dialog/VideoPropDialog", "m_CoinBtn", "expect PropCoinNum 436\nexpect PropHammerNum 1"},
        // One restart counts one attempt more.
        {"deal 1 9 2 8 3 4 5g\nplay 0\ncell 0 0\ncell 0 1\nwait 2\ntap m_PauseBtn\nuntil m_RestartBtn\n"
         "tap m_RestartBtn\nuntil m_YesBtn",
         "m_YesBtn", "play 0\nwait 1\nexpect LevelTimes_0_2 2"},
    };
    for (const auto& [opening, button, expected] : cases)
    {
        Play(Format("restart\ninclude setup/shopper.play\n{0}", opening));
        // Looked up before the first tap, because the button may be gone by the second, which
        // therefore goes to a bare screen position 0.32 seconds later.
        const Vec2 at = *Screen::TapPoint(Named(button));
        Play(Format("tap {0}\nwait 0.32\ntap {1} {2}\nwait 2\n{3}", button, at.x, at.y, expected));
    }
}

TEST_F(ShopTest, AVideoThatOutlivesItsDialogGivesNothing)
{
    for (const char* opening : {"open Prefab/Dialog/CoinShopDialog", "include setup/open_shop.play\nreveal m_VideoBtn"})
    {
        Play(Format("restart\ninclude setup/shopper.play\nwait 1\n{0}\ntap m_VideoBtn", opening));
        // The video has been started and its dialog is closed before it ends, so the coins must
        // stay at 500 once it has been watched.
        UIManager::Instance().CloseAllUI();
        Play("include setup/watch_video.play\nexpect PropCoinNum 500");
    }
}

TEST_F(ShopTest, TheCoinShopClosesForWhatItHasNoPacksOf)
{
    Play("include setup/shopper.play\nwait 1");
    EXPECT_FALSE(UIManager::Instance().ShowUI(UIPath::CoinShopDialog, {PropType::Boost}));
    Play("wait 1\nabsent CoinShopDialog");
}

TEST_F(ShopTest, TheCatsPrizesAreGrantedOnceAsTheyAreWon)
{
    Play("include setup/shopper.play\nwait 1\nopen Prefab/Dialog/VideoCatGiftDialog\n"
         "tap Middle/m_GiftBtn\ninclude setup/break_off_video.play\nabsent Received");
    // Measured after the broken-off video, so that only the three watched ones count.
    const int before = Worth();
    for (const std::string bag : {"Middle", "Right", "Left"})
        Play("wait 1\ntap " + bag + "/m_GiftBtn\ninclude setup/watch_video.play");
    const int worth = Worth();
    EXPECT_GE(worth, before + 40 + 160 + 200);
    EXPECT_LE(worth, before + 80 + 160 + 320);

    // The dialog goes away and the game restarts, yet the worth must not change: the prizes were
    // given when won, and neither closing nor loading gives them again.
    Play("until VideoCatGiftDialog/m_ClaimBtn\ntap 540 900\nwait 1\nabsent VideoCatGiftDialog\nrestart\nwait 0.1");
    EXPECT_EQ(Worth(), worth);
}

TEST_F(ShopTest, TheCatsPrizesSurviveAKill)
{
    Play("include setup/shopper.play");
    // With the dialog open, and in the middle of the next video.
    for (const std::string next : {"wait 1", "wait 1\ntap Right/m_GiftBtn\nwait 1"})
    {
        Play("wait 1\nopen Prefab/Dialog/VideoCatGiftDialog");
        // Taken in each pass, as the prize of the pass before is still held.
        const int before = Worth();
        Play("tap Left/m_GiftBtn\ninclude setup/watch_video.play\n" + next + "\nkill\nwait 0.1");
        // Zero would mean that the kill lost the prize.
        const int won = Worth() - before;
        EXPECT_TRUE(won == 40 || won == 50 || won == 80) << won;
    }
}
} // namespace
