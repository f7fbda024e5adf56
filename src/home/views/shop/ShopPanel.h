#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"
#include "engine/render/Sprite.h"

class BundleItem;
class Button;
class ButtonTouchEffect;
class CountdownLabel;
class ProductItem;
class ShopGiftItem;
class Text;
struct ProductData;

// The shop. It has no coin counter of its own: the scene lifts its counter over it.
// Parameters: a flag without effect, and maybe the CanvasLayer to which that counter goes back.
class ShopPanel : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnClose(Sequence sequence) override;
    void OnCloseOver() override;
    void OnDestroy() override;

private:
    void ListenToButtons();

    // ShopPanel.Gifts.cpp
    void InitGiftUI();
    void OpenFreeGift();
    void OpenVideoGift();
    void ShowVideoGiftOdds();

    // ShopPanel.Products.cpp
    void InitShopProductUI();
    void ShowTenPass(const ProductData& pass);
    void AddCoinPack(const ProductData& pack);
    void AddBundles(std::vector<const ProductData*> bundles, bool isDearestFirst);
    void HideUntilMore(Node& node);
    void ShowMore();

    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<Node> m_RemoveAdsObj;

    Ref<Node> m_GiftArea;
    Ref<ShopGiftItem> m_FreeGiftItem;
    Ref<ShopGiftItem> m_ADGiftItem;
    Ref<ButtonTouchEffect> m_FreeGiftBtn;
    Ref<ButtonTouchEffect> m_ADGiftBtn;
    Ref<ButtonTouchEffect> m_ProbabilityBtn;
    Ref<Node> m_ProbabilityAnchor;

    Ref<Node> m_TenPassObj;
    Ref<ButtonTouchEffect> m_TenPassBuyBtn;
    // The whole card.
    Ref<Button> m_TenPassBigBtn;
    Ref<CountdownLabel> m_TenPassTimeText;
    Ref<Text> m_TenPassSeasonText;
    Ref<Text> m_TenPassPriceText;

    // Each model is the hidden first child of the node that holds its copies.
    Ref<BundleItem> m_BundlePrefab;
    Ref<ProductItem> m_SmallCoinPrefab;
    Ref<ProductItem> m_LargeCoinPrefab;
    std::vector<Sprite> m_LargeCoinSprites;

    Ref<Node> m_VideoObj;
    Ref<ButtonTouchEffect> m_VideoBtn;
    Ref<Text> m_VideoCoinText;
    Ref<Node> m_MoreObj;
    Ref<Button> m_MoreBtn;

    const ProductData* m_TenPassProduct = nullptr;
    std::vector<Ref<Node>> m_HideObjs;
    CanvasLayer m_CloseCanvasLayer = CanvasLayer::UI;
};
