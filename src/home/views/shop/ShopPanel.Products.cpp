/*
 * Builds the product cells of the shop in an order that depends on what the player has spent.
 * InitShopProductUI may move cheap products back in the list, then sends each product to the pass
 * card, the coin packs or the bundles. Cells are copies of the models in the layout. The later
 * bundles and the whole group of large packs stay hidden in m_HideObjs until ShowMore.
 */
#include "home/views/shop/ShopPanel.h"

#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/BundleItem.h"
#include "home/views/shop/ProductItem.h"
#include "home/views/shop/Shop.h"

namespace
{
using ProductList = std::vector<const ProductData*>;

// Decides how many cheap products are folded away, and whether the bundles start with the dearest.
enum class Spender
{
    Small,
    Middling,
    Big,
};

constexpr double MiddlingTotal = 3;
constexpr double BigTotal = 20;
constexpr double BigPurchase = 10;
// FoldAway takes out up to two products and inserts at position 3. Of six products at least four
// remain, so that position exists. A lower limit could put it past the end.
constexpr size_t FewestProductsToReorder = 6;
constexpr int SmallCoinPacks = 3;

Spender KindOfSpender(const IAPManager& store)
{
    const double total = store.GetTotalPurchaseValue();
    // A total of 3 is still Small. A total of 25 is Big with a largest purchase of 12, but
    // Middling with one of 8.
    if (total <= MiddlingTotal)
        return Spender::Small;
    return total > BigTotal && store.GetMaxValuePurchaseData() > BigPurchase ? Spender::Big : Spender::Middling;
}

// Puts those products right behind the small packs, where they show only once the list is unfolded.
void FoldAway(ProductList& products, std::initializer_list<std::string_view> ids)
{
    // Folding A away turns A B C D E F into B C D A E F. An id whose product is not in the list is
    // skipped.
    ProductList moved;
    for (const std::string_view id : ids)
        if (const ProductData* product = IAPManager::Instance().GetProductData(id); std::erase(products, product) > 0)
            moved.push_back(product);
    products.insert(products.begin() + SmallCoinPacks, moved.begin(), moved.end());
}

template <class Item>
Item& AddCopy(const Item& model)
{
    // The model is hidden and so is its copy, which is why the copy is switched on.
    Item& item = Clone(model, model.Parent());
    item.SetActive(true);
    return item;
}

int CopiesOf(const SceneObject& model)
{
    // The model itself is a child too and is not counted.
    return model.Parent()->ChildCount() - 1;
}
} // namespace

void ShopPanel::InitShopProductUI()
{
    IAPManager& store = IAPManager::Instance();
    // This is the store's own list, so the new order outlasts the panel. Folding the same products
    // away again gives the same order.
    ProductList& products = store.ShopProductList();
    const Spender spender = products.size() >= FewestProductsToReorder ? KindOfSpender(store) : Spender::Small;
    if (spender == Spender::Big)
        FoldAway(products, {IAPManager::CheapProductID1, IAPManager::CheapProductID2});
    else if (spender == Spender::Middling)
        FoldAway(products, {IAPManager::CheapProductID1});

    ProductList bundles;
    for (const ProductData* product : products)
    {
        if (product->m_Type == ProductType::NonConsumable)
            continue;
        // The sale type is tested first, so a subscription sold as a bundle, an offer or a pass is
        // still shown. Other subscriptions get no cell.
        if (product->m_SaleType == SaleType::Bundle || product->m_SaleType == SaleType::Offer)
            bundles.push_back(product);
        else if (product->m_SaleType == SaleType::Pass)
            ShowTenPass(*product);
        else if (product->m_Type != ProductType::Subscription)
            AddCoinPack(*product);
    }
    AddBundles(std::move(bundles), spender == Spender::Big);
    HideUntilMore(*m_LargeCoinPrefab->Parent());
}

void ShopPanel::ShowTenPass(const ProductData& pass)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Kept for the buy buttons of the card, which read it at the tap.
    m_TenPassProduct = &pass;
    m_TenPassSeasonText->SetTerm(LanguageKey::season, player.TenPassSeason());
    Shop::CountDownToFinish(*m_TenPassTimeText, player.TenPassEndTime());
    m_TenPassPriceText->SetText(pass.LocalizedPrice());
}

void ShopPanel::AddCoinPack(const ProductData& pack)
{
    // The first three packs of the list become small cells, and the fourth starts the large ones.
    if (CopiesOf(*m_SmallCoinPrefab) < SmallCoinPacks)
        return AddCopy(*m_SmallCoinPrefab).Init(pack);

    // Counted before the copy is added, so the first large pack gets sprite 0. Packs beyond the
    // last sprite are set up without one.
    const int index = CopiesOf(*m_LargeCoinPrefab);
    const bool hasIcon = index < std::ssize(m_LargeCoinSprites);
    AddCopy(*m_LargeCoinPrefab).Init(pack, hasIcon ? std::optional(m_LargeCoinSprites[index]) : std::nullopt);
}

void ShopPanel::AddBundles(ProductList bundles, bool isDearestFirst)
{
    // Negating the price reverses the order: 5, 2, 9 becomes 9, 5, 2 for a big spender and 2, 5, 9
    // for others. Bundles of equal price keep the order of the store.
    std::ranges::stable_sort(
        bundles, {}, [=](const ProductData* bundle) { return isDearestFirst ? -bundle->m_Price : bundle->m_Price; });
    for (const ProductData* bundle : bundles)
    {
        BundleItem& item = AddCopy(*m_BundlePrefab);
        item.Init(*bundle);
        // The first bundle after sorting is the one that shows while the list is folded.
        if (bundle != bundles.front())
            HideUntilMore(item.GetNode());
    }
}

void ShopPanel::HideUntilMore(Node& node)
{
    node.SetActive(false);
    m_HideObjs.emplace_back(node);
}

void ShopPanel::ShowMore()
{
    for (const Ref<Node>& node : m_HideObjs)
        node->SetActive(true);
    m_MoreObj->SetActive(false);
}
