/*
 * Supplies the three-row ladder with its row count and its move animation, while the base dialog
 * does the drawing and handles purchases. Once a step is taken, the base passes in a sequence that
 * already holds the reward flight, and the move of the rows is appended to it.
 */
#include "events/collection_offers/views/ladders/EndlessTreasureDialog.h"

#include "engine/scene/Fields.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/collection_offers/views/ladders/EndlessTreasureItem.h"

REGISTER_COMPONENT(EndlessTreasureDialog);

namespace
{
constexpr int RowCount = 3;
constexpr float UnlockPause = 0.5f;
constexpr float MoveSeconds = 0.3f;
constexpr float RowPitch = 433;
constexpr Vec2 Entrance{0, -650};
// From the top row down.
constexpr Color ItemColorList[] = {Color::FromRgb(0x9720A5), Color::FromRgb(0x6E20A5), Color::FromRgb(0x5843B4)};
} // namespace

EndlessTreasureDialog::EndlessTreasureDialog() : LadderDialog(OfferLadder::EndlessTreasure(), RowCount) {}

void EndlessTreasureDialog::RefreshEndlessTime()
{
    DrawCountDown();
}

void EndlessTreasureDialog::DrawEndlessItemUI()
{
    DrawRows();
}

void EndlessTreasureDialog::PlayMoveAni(const Sequence& sequence)
{
    // Fetched before RecycleFirstRow changes the sibling order, so rows[0] stays the taken row to
    // the end. The move needs all three rows to exist.
    const std::vector<EndlessTreasureItem*> rows = Rows<EndlessTreasureItem>();
    EndlessTreasureItem& taken = *rows[0];
    // The taken row is refilled while its scale is 0, then grows as it slides from y -650 to -433.
    // Its colour change lasts 0 seconds, so it does not fade from the top row's colour.
    sequence.Call([this, next = rows[1]] { UnlockRow(*next); })
        .Wait(UnlockPause)
        .Append(taken.ScaleTo(0, MoveSeconds).Ease(Ease::InQuad))
        .Call([this] { RecycleFirstRow(Entrance); })
        .Append(taken.ChangeColor(ItemColorList[2], 0))
        .Join(taken.ScaleTo(1, MoveSeconds))
        .Join(taken.LocalMoveYTo(-RowPitch, MoveSeconds))
        .Join(rows[1]->LocalMoveYTo(RowPitch, MoveSeconds))
        .Join(rows[1]->ChangeColor(ItemColorList[0], MoveSeconds))
        .Join(rows[2]->LocalMoveYTo(0, MoveSeconds))
        .Join(rows[2]->ChangeColor(ItemColorList[1], MoveSeconds));
}
