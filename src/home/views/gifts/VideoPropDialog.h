#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"

class ADFreeBadge;
class ButtonTouchEffect;
class Image;
class Text;

// One prop: for a video, for coins at a discount, or free to a subscriber.
// Its parameters are the text that says where the offer comes from, and the PropType.
class VideoPropDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnClose(Sequence sequence) override;
    void OnCloseOver() override;

private:
    std::string GetTitle() const;
    void UpdateADFreePrivilege();
    // The badge in place of the video icon, for a player free of ads.
    void ShowADFreeUI();
    void ShowSkipADUI();
    void OnClickCloseBtn();
    void OnClickCoinBtn();
    void OnClickVideoBtn();
    void OnClickSkipADBtn();
    void Grant(const char* resourceType);

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_VideoBtn;
    Ref<ButtonTouchEffect> m_CoinBtn;
    Ref<ButtonTouchEffect> m_SkipADBtn;
    Ref<Text> m_TitleText;
    Ref<Image> m_PropImage;
    Ref<Text> m_PropNumText;
    Ref<Text> m_CoinNumText;
    Ref<Text> m_OffText;
    Ref<ADFreeBadge> m_RectADFree;

    std::string m_PropCart;
    PropType m_PropType = PropType::Hammer;
    int m_Price = 0;
    bool m_IsReward = false;
};
