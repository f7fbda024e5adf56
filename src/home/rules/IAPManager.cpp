/*
 * Loads the product catalogue at start and answers from it: a product by its id, and what to offer
 * after a failed level. The two lists built in OnInit hold pointers into m_Products, so that
 * vector must not be resized or replaced once they are filled.
 */
#include "home/rules/IAPManager.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "services/InAppStore.h"

#include <algorithm>

namespace
{
// Each of the three products that a first failure can offer has this many chances.
constexpr int ReviveProductOdds = 100;

std::vector<ProductData> LoadCatalogue()
{
    auto products = FromJson<std::vector<ProductData>>(Resources::LoadText(InAppStore::Catalogue).value_or(""));
    if (!products)
        Log::ContentError(InAppStore::Catalogue, "is missing, or is not a list of products");
    return products.value_or(std::vector<ProductData>());
}
} // namespace

void IAPManager::OnInit()
{
    m_Products = LoadCatalogue();
    for (const ProductData& product : m_Products)
    {
        // A product of type Offer goes into neither list and is reached through its id.
        if (product.m_SaleType == SaleType::EndlessOffer)
            m_EndlessProductList.push_back(&product);
        else if (product.m_SaleType != SaleType::Offer)
            m_ShopProductList.push_back(&product);
    }
}

int IAPManager::GetPropPrice(PropType kind)
{
    switch (kind)
    {
    case PropType::Coin: return 1;
    case PropType::Hammer: return HammerPrice;
    case PropType::Bomb: return BombPrice;
    case PropType::Undo: return UndoPrice;
    case PropType::Boost: return BoostPrice;
    case PropType::Rocket: return RocketPrice;
    }
    return 0;
}

const ProductData* IAPManager::GetProductData(std::string_view productId) const
{
    const auto found = std::ranges::find(m_Products, productId, &ProductData::m_ID);
    return found != m_Products.end() ? &*found : nullptr;
}

const ProductData* IAPManager::GetReviveProduct(int failureNum) const
{
    // A subscriber is offered nothing, and from the second failure on the offer is the
    // subscription, without a draw.
    if (failureNum <= 0 || IsSubscribed())
        return nullptr;
    if (failureNum > 1)
        return GetProductData(SubscriptionID);

    static constexpr const char* FirstOffers[] = {ReviveProductID1, ReviveProductID2, SubscriptionID};
    // Three offers with 100 chances each need a draw from 0 to 299. A draw of 150 gives 150 / 100
    // = 1, the second revive product.
    const int draw = Random::Index(std::size(FirstOffers) * ReviveProductOdds);
    return GetProductData(FirstOffers[draw / ReviveProductOdds]);
}
