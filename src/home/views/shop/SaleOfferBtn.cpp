/*
 * Looks up the offer itself on the first frame, without waiting for an event.
 */
#include "home/views/shop/SaleOfferBtn.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SaleOfferBtn);

void SaleOfferBtn::OnFirstFrame()
{
    UpdateUI();
}
