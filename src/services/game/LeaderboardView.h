#pragma once

#include "services/game/ServiceView.h"

class Button;

// The leaderboards, a tab for each.
class LeaderboardView : public ServiceView
{
public:
    struct Entry
    {
        std::string m_Player;
        int m_Score = 0;
        bool m_IsOwn = false;
    };
    // The best first.
    using Ranking = std::vector<Entry>;

    // One ranking for each tab of the layout.
    void Show(std::vector<Ranking> rankings, int tab);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SelectTab(int tab);
    void FitRows(size_t rows);
    void AddRow(const Entry& entry, int rank, int tab);

    std::vector<Ref<Button>> m_Tabs;
    // For each tab: its highlight, and the picture of what it counts.
    std::vector<Ref<Node>> m_TabLights;
    std::vector<std::string> m_ScoreIcons;
    Ref<Node> m_Window;
    Ref<Node> m_Well;
    Ref<Node> m_Rows;
    Ref<Node> m_RowModel;
    std::vector<Ranking> m_Rankings;
    // As laid out, with room for two rows.
    float m_WindowHeight = 0;
    float m_WellHeight = 0;
};
