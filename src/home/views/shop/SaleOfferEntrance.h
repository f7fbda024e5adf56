#pragma once

#include "engine/scene/Component.h"
#include "home/rules/OfferConfig.h"

class ButtonTouchEffect;
class CountdownLabel;
class Rig;
struct ProductData;

// The egg that holds up the discount of the offer that is on, and opens its dialog. Its button hides while there is
// none.
class SaleOfferEntrance : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    // Takes the offer that is on now, and counts down to the next.
    void UpdateUI();
    virtual std::string TimeText(int64_t seconds);

    Ref<CountdownLabel> m_TimeText;

private:
    void DressEgg();
    void DailyShowOfferSale();

    Ref<ButtonTouchEffect> m_OfferBtn;
    Ref<Rig> m_Egg;
    std::optional<OfferData> m_OfferData;
    const ProductData* m_SaleData = nullptr;
};
