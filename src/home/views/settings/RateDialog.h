#pragma once

#include "app/ui/UIBase.h"
#include "engine/render/Sprite.h"

class ButtonTouchEffect;
class Image;
class RateStar;
class Text;

// Asks for stars. Five lead to the store and fewer to the feedback mail; either way it never asks again.
class RateDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    void UpdateStarUI(int starNum);
    void OnClickSubmitBtn();
    void OnClickCloseBtn();
    static void GotoStore();
    static void SetAppRateInfo();

    Ref<Image> m_EggImage;
    // Its mood at one to five stars.
    std::vector<Sprite> m_EggSprites;
    std::vector<Ref<RateStar>> m_RateStars;
    Ref<ButtonTouchEffect> m_SubmitBtn;
    Ref<Image> m_SubmitImage;
    Ref<Text> m_SubmitText;
    // Without a star, and with some.
    std::vector<Color> m_SubmitBGColors;
    std::vector<Color> m_SubmitTextColors;
    Ref<ButtonTouchEffect> m_CloseBtn;

    int m_StarNum = 0;
};
