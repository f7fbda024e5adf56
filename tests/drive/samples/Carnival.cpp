/*
 * Supplies arguments for the two number carnival dialogs. They are built by functions, so the work
 * waits until a sample is called for.
 */
#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"

namespace
{
AnyList Standing(int number, int level, int amount, int remainSec)
{
    // The four numbers travel as one argument, not four.
    return {NumberCarnivalDialogData{number, level, amount, remainSec}};
}

AnyList AtStake(bool haveNumbers, bool haveWinningStreak)
{
    return {haveNumbers, haveWinningStreak};
}

// The times left run from over two days (200000 s) through one second short of an hour (3599 s) to
// none.
const DialogSamples Samples = {
    {UIPath::NumberCarnivalDialog, [] { return Standing(7, 3, 12, 200000); }},
    {UIPath::NumberCarnivalDialog, [] { return Standing(2, 10, 90, 3599); }, "egg"},
    {UIPath::NumberCarnivalDialog, [] { return Standing(8, 21, 500, 0); }, "complete"},
    {UIPath::NumberCarnivalDialog, [] { return Standing(40, 0, 0, 10); }, "damaged"},
    {UIPath::NumberCarnivalLoseDialog, [] { return AtStake(true, true); }},
    {UIPath::NumberCarnivalLoseDialog, [] { return AtStake(true, false); }, "numbers"},
    {UIPath::NumberCarnivalLoseDialog, [] { return AtStake(false, true); }, "streak"},
};
} // namespace
