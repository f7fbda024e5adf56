#pragma once

#include "app/ui/UIBase.h"
#include "engine/core/DateTime.h"
#include "home/rules/ProductData.h"

#include <map>

class ButtonTouchEffect;
class PropPsItem;

// Shows what a bundle or an offer held, and lets it fly to its counters on closing. It grants nothing: the shop has.
// Parameters: the ProductData.
class BundlePurchaseSuccessDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnClose(Sequence sequence) override;

private:
    PropPsItem& ShowPropItem(PropType propType, int num);
    static void ShowItemPos(const std::vector<PropPsItem*>& items);
    void FlyGoods() const;

    Ref<Node> m_ContentParent;
    Ref<PropPsItem> m_ItemPrefab;
    Ref<Node> m_ItemContainer;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_ClaimBtn;

    std::optional<ProductData> m_ProductData;
    DateTime m_ReportedAt;
    std::map<PropType, Ref<PropPsItem>> m_PropDic;
};
