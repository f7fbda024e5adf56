#include "services/game/LeaderboardView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

REGISTER_COMPONENT(LeaderboardView);

namespace
{
// A row and the gap under it.
constexpr float RowPitch = 148;
} // namespace

void LeaderboardView::Bind(Fields& fields)
{
    ServiceView::Bind(fields);
    BIND(fields, m_Tabs, m_TabLights, m_ScoreIcons, m_Window, m_Well, m_Rows, m_RowModel);
}

void LeaderboardView::OnCreate()
{
    ServiceView::OnCreate();
    m_WindowHeight = m_Window->Height();
    m_WellHeight = m_Well->Height();
}

void LeaderboardView::Show(std::vector<Ranking> rankings, int tab)
{
    m_Rankings = std::move(rankings);
    // Sized for the longest ranking, so that the window keeps its size from tab to tab.
    FitRows(std::ranges::max(m_Rankings, {}, &Ranking::size).size());
    for (int i = 0; i < std::ssize(m_Tabs); ++i)
        m_Tabs[i]->OnClick(this, [this, i] { SelectTab(i); });
    SelectTab(tab);
}

void LeaderboardView::SelectTab(int tab)
{
    for (int i = 0; i < std::ssize(m_TabLights); ++i)
        m_TabLights[i]->SetActive(i == tab);
    for (Node* row : m_Rows->Children())
    {
        row->SetActive(false);
        row->DestroyNode();
    }
    int rank = 0;
    for (const Entry& entry : m_Rankings[tab])
        AddRow(entry, ++rank, tab);
}

// A lone row leaves no empty well under it: the window gives up the second row's room.
void LeaderboardView::FitRows(size_t rows)
{
    const float spare = rows < 2 ? RowPitch : 0;
    m_Window->SetHeight(m_WindowHeight - spare);
    m_Well->SetHeight(m_WellHeight - spare);
}

void LeaderboardView::AddRow(const Entry& entry, int rank, int tab)
{
    Node& row = Clone(*m_RowModel, m_Rows);
    row.Find("Own")->SetActive(entry.m_IsOwn);
    row.Find("Rank")->GetComponent<Text>()->SetNumber(rank);
    row.Find("Player")->GetComponent<Text>()->SetText(entry.m_Player);
    row.Find("Score")->GetComponent<Text>()->SetNumber(entry.m_Score);
    row.Find("ScoreIcon")->GetComponent<Image>()->SetSprite(m_ScoreIcons[tab]);
    row.SetActive(true);
}
