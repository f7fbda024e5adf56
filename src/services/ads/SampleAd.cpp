/*
 * Plays a sample ad on its panel. Present() sets up the look for the kind of ad and fades it in;
 * Play() then makes the buttons work and, for a rewarded ad, runs the countdown that ends in
 * m_Watched. Close() may come at any point after that: it raises m_Closed at once and m_Gone after
 * the fade.
 */
#include "services/ads/SampleAd.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/ads/SampleProduct.h"

#include <cmath>

REGISTER_COMPONENT(SampleAd);

namespace
{
constexpr float FadeSeconds = 0.15f;
constexpr float PopSeconds = 0.4f;
constexpr float ShrunkScale = 0.7f;

const char* KindTerm(AdKind kind)
{
    if (kind == AdKind::REWARDED)
        return "sample_ad_rewarded";
    return kind == AdKind::APPOPEN ? "sample_ad_app_open" : "sample_ad_interstitial";
}

void PopIn(SceneObject& object)
{
    object.SetActive(true);
    object.SetScale(ShrunkScale);
    object.ScaleTo(1, PopSeconds).Ease(Ease::OutBack);
}
} // namespace

void SampleAd::Bind(Fields& fields)
{
    BIND(fields, m_Product, m_KindText, m_ProductBtn, m_CloseAdBtn, m_ContinueBtn, m_CollectRewardBtn, m_VideoPanel,
         m_Countdown, m_Progress, m_SecondsText, m_Earned);
}

void SampleAd::Present(AdKind kind, int turn)
{
    m_Kind = kind;
    m_Product->Show(turn);
    m_KindText->SetTerm(KindTerm(kind));
    m_VideoPanel->SetActive(kind == AdKind::REWARDED);
    m_ContinueBtn->SetActive(kind != AdKind::REWARDED);
    // Resets the bar and writes the full 5 seconds, as m_SecondsLeft starts at 0 and so differs.
    ShowProgress(0);

    SetAlpha(0);
    FadeTo(1, FadeSeconds);
    PopIn(*m_Product);
}

void SampleAd::Play()
{
    for (Button* button : {m_CloseAdBtn.Get(), m_ContinueBtn.Get(), m_CollectRewardBtn.Get()})
        button->OnClick(this, [this] { Close(); });
    m_ProductBtn->OnClick(this, [this] {
        m_Product->Wiggle();
        m_Clicked.Raise();
    });

    if (m_Kind != AdKind::REWARDED)
        return;
    const auto showProgress = [this](float seconds) { ShowProgress(seconds); };
    // Linear, so that the tweened value equals the seconds that have passed.
    Animate().Append(TweenValue(0, VideoSeconds, VideoSeconds, showProgress).Ease(Ease::Linear)).Then([this] {
        FinishVideo();
    });
}

void SampleAd::ShowProgress(float seconds)
{
    m_Progress->SetValue(seconds / VideoSeconds);
    // Rounded up, so that 0 appears only at the very end: after 1.2 seconds the bar is at 0.24 and
    // the text says 4. The text is set only when the whole number changes, not on each step of the
    // tween.
    const int secondsLeft = static_cast<int>(std::ceil(VideoSeconds - seconds));
    if (std::exchange(m_SecondsLeft, secondsLeft) != secondsLeft)
        m_SecondsText->SetTerm("sample_ad_reward_in", secondsLeft);
}

void SampleAd::FinishVideo()
{
    m_Countdown->SetActive(false);
    PopIn(*m_Earned);
    m_Product->Wiggle();
    m_Watched.Raise();
}

void SampleAd::Close()
{
    // Has to come before the closing fade is started, or it would stop that too.
    KillTweens();
    SetInteractable(false);
    Animate().Append(FadeTo(0, FadeSeconds)).Then([this] {
        DestroyNode();
        m_Gone.Raise();
    });
    m_Closed.Raise();
}
