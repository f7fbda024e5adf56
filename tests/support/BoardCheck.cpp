/*
 * Searches a board for the first place where what is drawn departs from the rules. FindBoardFault
 * checks the number of rows and the height of the content, then takes the rows in turn:
 * FindRowFault checks a line's place and FindCellFault each of its cells. Looks are compared as
 * text, which LookOf builds from a cell's nodes, and the expected text comes from one spare cell
 * that is shown each cell's data in turn. An empty result means no difference, and the first fault
 * ends the search.
 */
#include "support/BoardCheck.h"

#include "board/CellItem.h"
#include "board/CheckerBoard.h"
#include "board/GameScrollRect.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/rig/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "puzzle/rules/HistoryBase.h"

namespace
{
// Nodes with an alpha or horizontal scale below this, and images with an alpha not above it, are
// left out of a look.
constexpr float Unseen = 0.02f;

// Leaves come in several pictures, of which a cell draws any.
std::string_view KindOf(Sprite sprite)
{
    // Cuts every leaf picture's name to this prefix, so that cell/leaves_1 and cell/leaves_2 count
    // as the same look.
    constexpr std::string_view Leaves = "cell/leaves_";
    return sprite.Name().starts_with(Leaves) ? Leaves : sprite.Name();
}

// Lists a node before its children, in their order, so the same things in another order make a
// different look. A node that is inactive or unseen hides all below it.
void ListShown(const Node& node, std::vector<std::string>& shown)
{
    if (!node.IsActiveSelf() || node.Alpha() < Unseen || std::abs(node.Scale().x) < Unseen)
        return;
    // A character counts whatever its alpha, since some fade with their distance from the view.
    if (const Rig* rig = node.GetComponent<Rig>())
        shown.push_back(node.Name() + "@" + rig->Skin());
    if (const Image* image = node.GetComponent<Image>(); image && image->Alpha() > Unseen)
        shown.emplace_back(KindOf(image->GetSprite()));
    if (const Text* text = node.GetComponent<Text>())
    {
        const auto [r, g, b, a] = text->GetColor();
        // Two decimals keep tiny differences in colour from counting as a fault.
        shown.push_back(Format("'{0}' {1:F2} {2:F2} {3:F2} {4:F2}", text->GetText(), r, g, b, a));
    }
    for (const Node* child : node.Children())
        ListShown(*child, shown);
}

// Its pose, and the pictures, characters and texts that can be seen on it.
std::string LookOf(const CellItem& cell)
{
    const Node& body = cell.GetCellRect();
    // The sign of the flip is dropped and the rest rounded to a whole number, so -180 and 180 read
    // the same.
    std::vector<std::string> shown{Format("scale {0:F2}, flip {1:F0}", body.Scale().x, std::abs(body.Flip()))};
    ListShown(cell.GetNode(), shown);
    return Strings::Join(shown, ", ");
}

std::optional<std::string> FindCellFault(const CheckerBoard& board, CellPos pos, CellItem& fresh)
{
    const CellItem& view = *board.GetCellItem(pos);
    CellData* cell = board.GetHistory()->GetCellData(pos);
    // The test for null matters: without it, a position with no cell would count as selected
    // whenever no first cell is chosen.
    const bool isSelected = cell && cell == board.FirstCell() && board.UsePropType() == PropType::Coin;
    if (view.GetCellData() != cell)
        return "is bound to another cell";

    // The spare cell still holds the previous cell's look, so both its data and its selection mark
    // are set before the comparison.
    fresh.Show(cell);
    fresh.UpdateCheckedUI(isSelected);
    if (const std::string look = LookOf(view), expected = LookOf(fresh); look != expected)
        return Format("shows\n  {0}\nin place of\n  {1}", look, expected);
    return std::nullopt;
}

std::optional<std::string> FindRowFault(const CheckerBoard& board, int lineIndex, int row, CellItem& fresh)
{
    const LineItem* line = board.GetLineItem(lineIndex);
    if (!line)
        return Format("line {0} has no view", lineIndex);
    // Rows run downwards from the spacing at the top, so y is negative: with a distance of 100 and
    // a spacing of 10, row 3 would belong at -310. A gap of up to 0.1 is allowed.
    if (const float y = line->AnchoredPosition().y;
        std::abs(y + row * LineItem::m_CellDistance + LineItem::m_LineSpacing) > 0.1f)
        return Format("line {0} stands at {1}, not in row {2}", lineIndex, y, row);
    // Only lines in the shown range must be drawn; one outside it may be either.
    if (board.GetShowIndex().Contains(lineIndex) && !line->CheckIsShow())
        return Format("line {0} is in view but not drawn", lineIndex);

    for (int column = 0; column <= LastColumn; ++column)
    {
        if (const std::optional<std::string> fault = FindCellFault(board, {lineIndex, column}, fresh))
            return Format("cell {0} {1} {2}", lineIndex, column, *fault);
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string> FindBoardFault(const CheckerBoard& board)
{
    const HistoryBase& rules = *board.GetHistory();
    const GameScrollRect& scrollRect = board.GetScrollRect();
    const Node& content = scrollRect.GetComponentInChildren<ScrollView>()->Content();
    // Two rows more than the lines in use, unless the default is larger: 12 lines need 14 rows, or
    // 15 if that is the default.
    const int rows = std::max(scrollRect.GetDropDefaultRowNum(true), rules.GetUseLineCount() + 2);
    // Inactive children of the content are not counted as rows.
    if (const int views = std::ranges::count_if(content.Children(), &Node::IsActiveSelf); views != rows)
        return Format("there are {0} rows in place of {1}", views, rows);
    if (std::abs(content.Height() - rows * LineItem::m_CellDistance - LineItem::m_LineSpacing) > 0.1f)
        return Format("the content is {0} high for {1} rows", content.Height(), rows);

    CellItem& fresh = *Instantiate<CellItem>("Prefab/Board/CellItem", nullptr);
    std::optional<std::string> fault;
    // A row and its line may have different numbers, so the rules translate one into the other.
    // The loop stops on a fault instead of returning, so that the spare cell is still given up
    // below.
    for (int row = 0; row < rows && !fault; ++row)
        fault = FindRowFault(board, rules.GetShowLineDataIndex(row), row, fresh);
    fresh.Recycle();
    fresh.SetActive(false);
    fresh.DestroyNode();
    return fault;
}
