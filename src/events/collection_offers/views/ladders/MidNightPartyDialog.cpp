/*
 * Supplies the six-card ladder with its places and its staggered move, on top of the base dialog's
 * drawing and purchase handling. After the reward flight and a pause, each card moves to the place
 * before its own, and the taken card reappears at the last place.
 */
#include "events/collection_offers/views/ladders/MidNightPartyDialog.h"

#include "engine/scene/Fields.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/collection_offers/views/ladders/LadderItem.h"

REGISTER_COMPONENT(MidNightPartyDialog);

namespace
{
constexpr int RowCount = 6;
constexpr float RewardPause = 0.5f;
constexpr float MoveSeconds = 0.3f;
// Each card sets off this long after the one before it.
constexpr float Stagger = 0.2f;
constexpr float UnlockTime = 0.7f;
// In step order, from left to right and then back on the next line. The move indexes rows by
// place, so there must be as many rows as places.
constexpr Vec2 Places[] = {{-254, 438}, {254, 438}, {254, 0}, {-254, 0}, {-254, -438}, {254, -438}};
constexpr int PlaceCount = std::size(Places);
} // namespace

MidNightPartyDialog::MidNightPartyDialog() : LadderDialog(OfferLadder::MidNightParty(), RowCount) {}

void MidNightPartyDialog::RefreshMidNightPartyTime()
{
    DrawCountDown();
}

void MidNightPartyDialog::DrawMidNightPartyItemUI()
{
    DrawRows();
}

void MidNightPartyDialog::PlayMoveAni(const Sequence& sequence)
{
    sequence.Wait(RewardPause).Append(PlayMoveAni());
}

Sequence MidNightPartyDialog::PlayMoveAni()
{
    // This order is from before the recycling, so rows[0] remains the taken card.
    const std::vector<LadderItem*> rows = Rows();
    Sequence move = Animate()
                        .Append(rows[0]->ScaleTo(0, MoveSeconds))
                        .Call([this] { RecycleFirstRow(Places[PlaceCount - 1]); })
                        .CallAt(UnlockTime, [this, next = rows[1]] { UnlockRow(*next); });
    // Card 1 travels from 0.2 to 0.5 seconds, so it has arrived when it is unlocked at 0.7. Card 5
    // travels from 1.0 to 1.3.
    for (int place = 1; place < PlaceCount; ++place)
        move.Insert(Stagger * static_cast<float>(place), rows[place]->LocalMoveTo(Places[place - 1], MoveSeconds));
    // Starts at 1.2 seconds; until then the recycled card waits at scale 0.
    move.Insert(Stagger * PlaceCount, rows[0]->ScaleTo(1, MoveSeconds));
    return move;
}
