/*
 * Takes a snapshot of the carnival from the player's stored digit and amount and the time left,
 * for the views to draw.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"

#include "app/storage/PlayerDataModule.h"
#include "events/collection_offers/rules/carnival/NumberCarnival.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"

NumberCarnivalDialogData NumberCarnivalDialogData::Current()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    NumberCarnivalDialogData data{.Number = player.NumberCarnivalNum(),
                                  .RemainSec = NumberCarnival::RemainingSeconds()};
    // One call gives both values: the level is returned, and the amount within that level is
    // written into CurLevelAmount.
    data.CurLevel = NumberCarnivalConfig::GetNumberCarnivalLevel(player.NumberCarnivalAmount(), data.CurLevelAmount);
    return data;
}
