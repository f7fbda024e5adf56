#pragma once

#include "home/views/shop/SaleOfferEntrance.h"

// The sale offer's entry on the level-complete screen, which slides it in.
class SaleOfferItem : public SaleOfferEntrance
{
public:
    // Gets ready beyond the screen's edge.
    void OnShow();
    void PlayOutAni();
    void OnHide();

protected:
    void Bind(Fields& fields) override;
    std::string TimeText(int64_t seconds) override;

private:
    Ref<Node> m_Content;
};
