#pragma once

#include "home/views/shop/SaleOfferEntrance.h"

// The sale offer's entry that stands on a screen for good.
class SaleOfferBtn : public SaleOfferEntrance
{
protected:
    void OnFirstFrame() override;
};
