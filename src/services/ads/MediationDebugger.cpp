/*
 * Shows a market's units and a list of facts in a panel that refreshes itself. Show() clones a row
 * for each unit and starts the routine Follow(), which reads the facts and counters again every
 * half second. Nothing is pushed from the market, so a change appears at the next refresh.
 */
#include "services/ads/MediationDebugger.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <ranges>

REGISTER_COMPONENT(MediationDebugger);

namespace
{
constexpr double RefreshSeconds = 0.5;

void SetLabel(const Node& row, std::string_view name, std::string_view text)
{
    row.Find(name)->GetComponent<Text>()->SetText(text);
}
} // namespace

void MediationDebugger::Bind(Fields& fields)
{
    BIND(fields, m_CloseBtn, m_FactNames, m_FactValues, m_UnitRow);
}

void MediationDebugger::Show(const AdMarket& market, std::function<std::vector<Fact>()> readFacts)
{
    m_Market = &market;
    m_ReadFacts = std::move(readFacts);
    m_CloseBtn->OnClick(this, [this] { DestroyNode(); });
    // Row i belongs to unit i for as long as the panel is open. Counting the rows already there
    // keeps a second call from adding them twice.
    while (m_Rows.size() < market.Units().size())
        m_Rows.emplace_back(Clone(*m_UnitRow, m_UnitRow->Parent()));
    StartRoutine(Follow());
}

Routine MediationDebugger::Follow()
{
    while (true)
    {
        ShowFacts();
        for (size_t i = 0; i < m_Rows.size(); ++i)
        {
            // Floors that nobody has asked for would only crowd the list.
            const AdMarket::Unit& unit = m_Market->Units()[i];
            // A base unit, with a floor of 0, is listed even before its first request; a unit with
            // a floor of 12 appears once m_Requests reaches 1.
            m_Rows[i]->SetActive(unit.m_Requests > 0 || unit.m_Floor == 0);
            ShowUnit(unit, *m_Rows[i]);
        }
        co_await Wait(RefreshSeconds);
    }
}

void MediationDebugger::ShowFacts()
{
    // Read once for both columns, so that names and values come from the same moment and stay in
    // line.
    const std::vector<Fact> facts = m_ReadFacts();
    m_FactNames->SetText(Strings::Join(std::views::keys(facts), "\n"));
    m_FactValues->SetText(Strings::Join(std::views::values(facts), "\n"));
}

void MediationDebugger::ShowUnit(const AdMarket::Unit& unit, const Node& row)
{
    const std::string floor = unit.m_Floor > 0 ? Format("floor ${0}", unit.m_Floor) : "base";
    SetLabel(row, "Title", Format("{0}, {1}", unit.m_Kind, floor));
    SetLabel(row, "UnitId", unit.m_Id);
    SetLabel(row, "Fills", Format("{0} of {1} filled", unit.m_Fills, unit.m_Requests));
    SetLabel(row, "Shows", Format("{0} shown, ${1:F4}", unit.m_Impressions, unit.m_Revenue));
    row.Find("Filled")->SetActive(unit.m_Fills > 0);
}
