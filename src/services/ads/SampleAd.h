#pragma once

#include "engine/scene/Component.h"
#include "services/AdService.h"

class Button;
class SampleProduct;
class Slider;
class Text;

// A full-screen sample ad. Any may be closed at once; a rewarded one earns its reward by running to its end.
class SampleAd : public Component
{
public:
    static constexpr float VideoSeconds = 5;

    // Covers the game. Nothing more happens until Play().
    void Present(AdKind kind, int turn);
    void Play();

    Signal<> m_Clicked;
    Signal<> m_Watched;
    Signal<> m_Closed;
    // It has faded away.
    Signal<> m_Gone;

protected:
    void Bind(Fields& fields) override;

private:
    void ShowProgress(float seconds);
    void FinishVideo();
    void Close();

    Ref<SampleProduct> m_Product;
    Ref<Text> m_KindText;
    Ref<Button> m_ProductBtn;
    Ref<Button> m_CloseAdBtn;
    Ref<Button> m_ContinueBtn;
    Ref<Button> m_CollectRewardBtn;
    Ref<Node> m_VideoPanel;
    Ref<Node> m_Countdown;
    Ref<Slider> m_Progress;
    Ref<Text> m_SecondsText;
    Ref<Node> m_Earned;

    AdKind m_Kind = AdKind::INTER;
    int m_SecondsLeft = 0;
};
