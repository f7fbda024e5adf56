#pragma once

#include "app/core/Singleton.h"
#include "home/rules/OfferConfig.h"
#include "home/rules/ProductData.h"

struct StorePurchase;

// What the shop sells, which offer is on, and what the player has bought.
class IAPManager : public Singleton<IAPManager>
{
public:
    static constexpr auto CheapProductID1 = "zq_coin_1";
    static constexpr auto CheapProductID2 = "zq_coin_3";
    static constexpr auto TenPassSaleID = "zq_pass";
    static constexpr auto BeginnerOfferID = "zq_offer_beginner_2";
    static constexpr auto ReviveProductID1 = "zq_coin_3";
    static constexpr auto ReviveProductID2 = "zq_coin_5";
    static constexpr auto SubscriptionID = "zq_subscription_revival_3";
    static constexpr auto ADFreeSubscriptionID = "zq_subscription_adfree_10";

    static constexpr int HammerPrice = 80;
    static constexpr int BombPrice = 200;
    static constexpr int UndoPrice = 80;
    static constexpr int BoostPrice = 160;
    static constexpr int RocketPrice = 240;

    // ---- The catalogue. Its records last as long as the game runs.

    // In coins.
    static int GetPropPrice(PropType kind);

    const std::vector<ProductData>& Products() const { return m_Products; }
    // Null for an id that the catalogue lacks.
    const ProductData* GetProductData(std::string_view productId) const;
    // In the shop's order, which the shop may change.
    std::vector<const ProductData*>& ShopProductList() { return m_ShopProductList; }
    // What the offer ladders sell.
    const std::vector<const ProductData*>& EndlessProductList() const { return m_EndlessProductList; }
    // What the level-failed screen offers at that failure of a level, counted from 1; null for nothing.
    const ProductData* GetReviveProduct(int failureNum) const;

    // ---- Offers

    // The offer that is on now; its end lies ahead.
    std::optional<OfferData> CurrentOffer() const;
    static bool InWeekday(const OfferData& offer, int dayOfWeek);
    // Lets the two pop-ups below show again, each once its days have passed.
    void UpdateShowData();
    // Each tells whether it was its turn.
    bool ShowRemoveAdsNoticeDialog();
    bool ShowOfferSaleDialog();

    // ---- Buying

    // Asks the store, unless it is busy with another purchase. A purchase that is cancelled or fails changes nothing.
    void InitiatePurchase(std::string_view productId, std::string_view placement);
    // Hands out the goods and opens the dialog that shows them.
    void PurchaseSuccess(std::string_view productId);

    // ---- What has been bought

    bool IsPurchaseUser() const;
    void SetIsPurchaseUser(bool hasPaid);
    // The earliest date if there is none.
    DateTime GetLastPurchaseTime() const;
    // Gives a player who paid on another device a last purchase time, once.
    void FixLastPurchaseTime();
    double GetTotalPurchaseValue() const;
    // The price of the dearest purchase; 0 before the first.
    double GetMaxValuePurchaseData() const;
    bool IsBeginnerPurchased() const;
    // The revival subscription.
    bool IsSubscribed() const;
    bool IsADFreeSubscribed() const;

protected:
    void OnInit() override;

private:
    void CompletePurchase(const StorePurchase& purchase);
    // False for a transaction that is on record already.
    bool RecordPurchase(const StorePurchase& purchase);

    std::vector<ProductData> m_Products;
    std::vector<const ProductData*> m_ShopProductList;
    std::vector<const ProductData*> m_EndlessProductList;
};
