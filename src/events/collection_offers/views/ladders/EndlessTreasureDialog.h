#pragma once

#include "events/collection_offers/views/ladders/LadderDialog.h"

// The offer ladder of the odd weeks: three steps in a column.
class EndlessTreasureDialog : public LadderDialog
{
public:
    EndlessTreasureDialog();

protected:
    Sequence PlayMoveAni() override;
};
