/*
 * Sends a moon flying between the pass's entry and a cell of the board, driven by two events. The
 * first only records a cell as the moon's holder, without a flight; the second names a cell and
 * says whether the moon arrives there or leaves it. Both directions work on a fresh clone of the
 * template, and m_CellItem carries the last holder from one event to the next.
 */
#include "events/streak_pass_rush/views/pass/TenPassPurchaseBtn.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "board/CellItem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "puzzle/model/CellData.h"

REGISTER_COMPONENT(TenPassPurchaseBtn);

namespace
{
constexpr float ReturnSeconds = 0.4f;

// Asks for the cell's present data, so a remembered view that now shows something else counts as
// having no moon.
bool HasMoon(const CellItem* view)
{
    return view && view->GetCellData() && view->GetCellData()->m_FindType == FindType::TenPass;
}
} // namespace

void TenPassPurchaseBtn::Bind(Fields& fields)
{
    TenPassEntrance::Bind(fields);
    BIND(fields, m_MoonParent, m_MoonTemplate);
}

void TenPassPurchaseBtn::OnCreate()
{
    TenPassEntrance::OnCreate();
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::TENPASS_INIT_PURCHASE_ENTRANCE, this, &TenPassPurchaseBtn::InitUI);
    events.RegisterEvent(EventName::TENPASS_PURCHASE_ENTRANCE, this, &TenPassPurchaseBtn::UpdateUI);
}

void TenPassPurchaseBtn::OnFirstFrame()
{
    WakeMoon();
    StartCountdown();
}

void TenPassPurchaseBtn::SetEnable(bool isEnabled)
{
    m_Btn->SetEnable(isEnabled);
}

void TenPassPurchaseBtn::InitUI(const EventInfo& info)
{
    m_CellItem = info.ValueList[0].As<CellItem*>(nullptr);
}

void TenPassPurchaseBtn::UpdateUI(const EventInfo& info)
{
    CellItem* cell = info.ValueList[0].As<CellItem*>(nullptr);
    if (!cell)
        return;
    const bool isArriving = info.ValueList[1].As<bool>(false);
    if (isArriving)
        FlyMoonTo(*cell);
    else
        FlyMoonBackFrom(*cell);
}

// The board has one moon at most: a new cell takes it over from the old one.
void TenPassPurchaseBtn::FlyMoonTo(CellItem& cell)
{
    Node& moon = MakeMoon();
    CellItem* older = std::exchange(m_CellItem, cell);
    // A moon handed over starts at the old cell. With no old holder, or when the same cell is
    // named again, it starts from its place under m_MoonParent.
    if (older != &cell && HasMoon(older))
    {
        older->TryLostMoon(false);
        moon.SetWorldPosition(older->GetCellPosition());
    }
    cell.DOFlyMoonAni(moon);
}

void TenPassPurchaseBtn::FlyMoonBackFrom(const CellItem& cell)
{
    Node& moon = MakeMoon();
    moon.SetWorldPosition(cell.GetCellPosition());
    moon.MoveTo({}, ReturnSeconds).Then([&moon] { moon.DestroyNode(); });
    // Forgotten at once, so an arrival during the 0.4 seconds of the flight back already starts
    // from the entry.
    m_CellItem = nullptr;
}

Node& TenPassPurchaseBtn::MakeMoon()
{
    Node& moon = Clone(*m_MoonTemplate, m_MoonParent);
    moon.SetName("FlyingMoon");
    moon.SetActive(true);
    return moon;
}
