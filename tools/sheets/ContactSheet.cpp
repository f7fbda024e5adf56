/*
 * Collects cells on a page in the scene and saves the page as a screenshot when it is full or when
 * the caller asks. AddCell creates a page when there is none, and FinishPage removes it again
 * after saving. The last page is written only by a call to FinishPage, so the caller must end with
 * one.
 */
#include "ContactSheet.h"

#include "engine/core/StartError.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace
{
// A square of this side shows one canvas unit as one pixel.
constexpr int PageSide = 1920;
constexpr float Gap = 12;
constexpr float CaptionHeight = 32;
constexpr float CaptionSize = 22;
constexpr Color PageColor = Color::FromRgb(0x1B1147);
constexpr Color CellColor = Color::FromRgb(0x43238C);
} // namespace

// Cells of 228 by 228 have a pitch of 240 by 272, which gives 8 columns and 7 rows. A cell larger
// than the page still gets a grid of one. m_Pitch must stay declared before m_Grid, which is
// computed from it.
ContactSheet::ContactSheet(std::string stem, Vec2 cellSize)
    : m_Stem(std::move(stem)), m_CellSize(cellSize),
      m_Pitch(cellSize + Vec2{Gap, Gap + CaptionHeight}), m_Grid{std::max(1, static_cast<int>(PageSide / m_Pitch.x)),
                                                                 std::max(1, static_cast<int>(PageSide / m_Pitch.y))}
{
    World::Instance().SetScreenSize({PageSide, PageSide});
}

Node& ContactSheet::AddCell(std::string_view caption)
{
    // A full page waits until the next cell is asked for, so that the caller has had time to fill
    // the last one.
    if (m_CellCount == m_Grid.x * m_Grid.y)
        FinishPage();
    if (!m_Page)
    {
        m_Page = World::Instance().Scene().AddChild("Page");
        m_Page->Stretch();
        m_Page->AddComponent<Image>().SetColor(PageColor);
    }

    const auto [row, column] = std::div(m_CellCount++, m_Grid.x);
    Node& cell = m_Page->AddChild("Cell");
    cell.SetAnchor({0, 1});
    cell.SetSize(m_CellSize);
    // Places the cell's centre, measured from the page's upper left corner; y is negated because
    // it grows upwards. With cells of 228 by 228, the first centre is at (120, -120), which leaves
    // a margin of 6.
    cell.SetAnchoredPosition((m_Pitch * Vec2(column, row) + (m_CellSize + Vec2{Gap, Gap}) / 2) * Vec2{1, -1});
    cell.AddComponent<Image>().SetColor(CellColor);

    Node& label = cell.AddChild("Caption");
    label.SetSize({m_CellSize.x, CaptionHeight});
    label.SetAnchoredY(-(m_CellSize.y + CaptionHeight) / 2);
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(CaptionSize);
    text.SetMinSize(CaptionSize / 2);
    text.SetText(caption);
    return cell;
}

void ContactSheet::FinishPage()
{
    if (!m_Page)
        return;
    const std::string path = Format("{0}-{1}.png", m_Stem, ++m_PageCount);
    if (!Screenshot::Save(path))
        throw StartError("Cannot write " + path);
    std::puts(path.c_str());

    // The page has to be gone before another one is built, or it would still be in the scene for
    // the next screenshot.
    m_Page->DestroyNode();
    World::Instance().RunDestruction();
    m_CellCount = 0;
}
