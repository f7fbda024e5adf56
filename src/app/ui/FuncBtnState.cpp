/*
 * Switches a button's images and texts between an enabled and a disabled look, and bounces its
 * icon. SetState passes each image with its sprite list through ShowState, while the icon only
 * turns grey and the texts change colour. GetGuideAni keeps its sequence in m_GuideAni, so that
 * StopGuideAni can end it and put the icon back to rest.
 */
#include "app/ui/FuncBtnState.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(FuncBtnState);

namespace
{
constexpr Color CountColor = Color::FromRgb(0xFFFFFF);
constexpr int Bounces = 2;
constexpr float BounceHeight = 100;
constexpr float BounceScale = 1.16f;
constexpr float RiseSeconds = 0.3f;
constexpr float ScaleSeconds = 0.2f;
constexpr float FallSeconds = 0.45f;
constexpr float RestSeconds = 0.1f;

// With a single sprite, the disabled look is that one in grey.
void ShowState(Image& image, const std::vector<Sprite>& sprites, bool isEnabled)
{
    // An empty list leaves the sprite as it is, but the image still turns grey when disabled.
    if (!sprites.empty())
        image.SetSprite(isEnabled ? sprites.front() : sprites.back());
    image.SetGray(!isEnabled && sprites.size() < 2);
}
} // namespace

void FuncBtnState::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_BtnBG, m_BtnBGSprites, m_ImgLimit, m_LimitSprites, m_RedSprites, m_NameText, m_PropRect, m_NameColor,
         m_DisableColor);
    BIND_OPTIONAL(fields, m_RedImages, m_NumText);
}

void FuncBtnState::SetState(bool isEnabled)
{
    ShowState(*m_BtnBG, m_BtnBGSprites, isEnabled);
    ShowState(*m_ImgLimit, m_LimitSprites, isEnabled);
    for (const Ref<Image>& image : m_RedImages)
        ShowState(*image, m_RedSprites, isEnabled);
    m_PropRect->SetGray(!isEnabled);
    m_NameText->SetColor(isEnabled ? m_NameColor : m_DisableColor);
    if (m_NumText)
        m_NumText->SetColor(isEnabled ? CountColor : m_DisableColor);
}

Sequence FuncBtnState::GetGuideAni(Callback<void()> onComplete)
{
    // Starts from rest, so a second call in mid-bounce neither runs two sequences nor keeps a
    // half-raised icon.
    StopGuideAni();
    // The growth begins at 0.3 - 0.2 = 0.1 s and so ends together with the rise.
    m_GuideAni = Animate()
                     .Append(m_PropRect->MoveYTo(BounceHeight, RiseSeconds))
                     .Insert(RiseSeconds - ScaleSeconds, m_PropRect->ScaleTo(BounceScale, ScaleSeconds))
                     .Append(m_PropRect->MoveYTo(0, FallSeconds).Ease(Ease::OutBounce))
                     .Join(m_PropRect->ScaleTo(1, ScaleSeconds))
                     .Wait(RestSeconds)
                     .Loops(Bounces)
                     .Then(onComplete);
    return m_GuideAni;
}

void FuncBtnState::StopGuideAni()
{
    m_GuideAni.Kill();
    m_PropRect->SetAnchoredPosition({});
    m_PropRect->SetScale(1);
}
