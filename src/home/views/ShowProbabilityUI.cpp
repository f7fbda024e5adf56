/*
 * Fills a bubble with one row for each prop in the odds and places it so that its tail stays at
 * the given point while its box keeps within the canvas. Show draws the rows first, because
 * KeepOnScreen measures the box they fill. OnCreate has to run before Show, as m_Motion is empty
 * until then.
 */
#include "home/views/ShowProbabilityUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ShowProbabilityUI);

namespace
{
constexpr float ScreenMargin = 24;
// From the tail's tip to the box.
constexpr float TailLength = 32;
} // namespace

void ShowProbabilityUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_BubbleContent, m_TailDown, m_TailUp, m_Box, m_Rows);
}

void ShowProbabilityUI::OnCreate()
{
    m_Motion.emplace(*m_BubbleContent);
}

void ShowProbabilityUI::Show(const Odds& odds, Vec2 position)
{
    if (odds.empty())
    {
        m_BubbleContent->SetActive(false);
        return;
    }
    Draw(odds);
    if (m_Motion->IsClosed())
    {
        m_BubbleContent->SetActive(true);
        SetWorldPosition(position);
        KeepOnScreen();
    }
    m_Motion->Toggle();
}

void ShowProbabilityUI::Draw(const Odds& odds)
{
    for (const Ref<Node>& row : m_Rows)
        row->SetActive(false);
    for (const auto& [kind, data] : odds)
    {
        const auto index = static_cast<size_t>(kind);
        // A kind beyond the laid-out rows is left out.
        if (index >= m_Rows.size())
            continue;
        Node& row = *m_Rows[index];
        row.SetActive(true);
        row.Find("Percent")->GetComponent<Text>()->SetText(Format("{0}%", data.probability));
        if (const Node* count = row.Find("Count"))
            count->GetComponent<Text>()->SetText(Format("x{0}", data.count));
    }
}

// The box opens toward the middle of the screen, over what it explains rather than over a dialog's title, unless
// there is no room that way; it slides sideways as far as it must.
void ShowProbabilityUI::KeepOnScreen()
{
    // The rows have just changed, so the box is laid out now, before its size is read.
    Layout::RebuildNow(*m_Box);
    const Vec2 tip = WorldPosition() * CanvasUnitsPerWorldUnit;
    // The farthest the box's centre may lie from the canvas centre. With a 1080 by 1920 canvas and
    // a 400 by 300 box it is (316, 786); a tip at x 400 then shifts the box by -84. std::clamp
    // needs reach.x not to be negative.
    const Vec2 reach = (World::Instance().CanvasSize() - m_Box->Size()) / 2 - Vec2{ScreenMargin, ScreenMargin};
    const float rise = TailLength + m_Box->Height() / 2;
    const bool fitsAbove = tip.y + rise <= reach.y;
    const bool fitsBelow = tip.y - rise >= -reach.y;
    // If neither side has room, the box goes below.
    const bool isAbove = fitsAbove && (tip.y <= 0 || !fitsBelow);
    m_Box->SetAnchoredPosition({std::clamp(tip.x, -reach.x, reach.x) - tip.x, isAbove ? rise : -rise});
    m_TailDown->SetActive(isAbove);
    m_TailUp->SetActive(!isAbove);
}

void ShowProbabilityUI::HideAni(Callback<void()> callback)
{
    m_Motion->HideAni(std::move(callback));
}
