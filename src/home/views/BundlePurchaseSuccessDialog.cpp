#include "home/views/BundlePurchaseSuccessDialog.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/PropFlight.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/common/EventTime.h"
#include "home/views/PropPsItem.h"

REGISTER_COMPONENT(BundlePurchaseSuccessDialog);

namespace
{
constexpr PropType CellOrder[] = {PropType::Coin,   PropType::Rocket, PropType::Bomb,
                                  PropType::Hammer, PropType::Undo,   PropType::Boost};

// A row for each number of cells, from one on.
constexpr Vec2 CellPlaces[std::size(CellOrder)][std::size(CellOrder)] = {
    {{0, 0}},
    {{-160, 0}, {160, 0}},
    {{0, -150}, {-180, 150}, {180, 150}},
    {{-160, 160}, {160, 160}, {-160, -160}, {160, -160}},
    {{-270, 150}, {0, 150}, {270, 150}, {-135, -150}, {135, -150}},
    {{-270, 150}, {0, 150}, {270, 150}, {-270, -150}, {0, -150}, {270, -150}},
};

constexpr size_t MostCellsInOneRow = 2;
constexpr float OneRowScale = 1.2f;
constexpr float OneRowPanelHeight = 880;

DateTime MondayOf(DateTime time)
{
    return EventTime::DayOfSameWeek(time, DayOfWeek::Monday);
}

// Both ladders sell the same products, each in its own weeks, and a step is taken on the ladder of the week in which
// its purchase was reported. Once that week is over, the ladder on offer is the other one, or the same one started
// afresh, and the step is taken on neither.
bool IsSameLadderWeek(DateTime first, DateTime second)
{
    return &OfferLadder::OfWeek(first) == &OfferLadder::OfWeek(second) && MondayOf(first) == MondayOf(second);
}
} // namespace

void BundlePurchaseSuccessDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_ContentParent, m_ItemPrefab, m_ItemContainer, m_CloseBtn, m_ClaimBtn);
}

void BundlePurchaseSuccessDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_ClaimBtn->AddListener(this, [this] { CloseSelf(); });
}

void BundlePurchaseSuccessDialog::OnShow(const AnyList& parameters)
{
    if (!parameters[0].Is<ProductData>())
        return;
    m_ProductData = parameters[0].As<ProductData>();
    // The shop opens this in the frame in which it grants the goods.
    m_ReportedAt = EventTime::BestKnownNow();

    std::vector<PropPsItem*> items;
    for (const PropType kind : CellOrder)
        if (const int count = m_ProductData->Count(kind); count != 0)
            items.push_back(&ShowPropItem(kind, count));
    ShowItemPos(items);

    if (items.size() <= MostCellsInOneRow)
    {
        m_ItemContainer->SetScale(OneRowScale);
        m_ContentParent->SetHeight(OneRowPanelHeight);
    }
}

PropPsItem& BundlePurchaseSuccessDialog::ShowPropItem(PropType propType, int num)
{
    PropPsItem& item = Clone(*m_ItemPrefab, m_ItemContainer);
    item.Init(propType, num);
    m_PropDic[propType] = item;
    return item;
}

void BundlePurchaseSuccessDialog::ShowItemPos(const std::vector<PropPsItem*>& items)
{
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->ShowPos(CellPlaces[items.size() - 1][i]);
}

void BundlePurchaseSuccessDialog::OnClose(Sequence)
{
    if (!m_ProductData)
        return;
    const bool isLadderStep = m_ProductData->m_SaleType == SaleType::EndlessOffer;
    const bool takesStep = isLadderStep && IsSameLadderWeek(m_ReportedAt, EventTime::BestKnownNow());
    // A ladder that is on screen takes the step itself.
    if (isLadderStep && PlayerDataModule::Instance().EndlessTreasureUIShow())
    {
        if (takesStep)
            EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_ENDLESS_PURCHASE_SUCCESS, *m_ProductData);
        return;
    }
    if (m_ProductData->m_Type == ProductType::Consumable)
        FlyGoods();
    if (takesStep)
        OfferLadder::OfWeek(m_ReportedAt).AddLevel(1);
}

void BundlePurchaseSuccessDialog::FlyGoods() const
{
    const bool isToStore = PropFlight::IsToStoreNow();
    for (const auto& [kind, cell] : m_PropDic)
        PropFlight::Send(kind, cell->GetPos(), m_ProductData->Count(kind), isToStore);
}
