#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// The look of a prop button, enabled or not, and the bounce by which its icon asks to be used.
class FuncBtnState : public Component
{
public:
    void SetState(bool isEnabled);
    // Bounces twice.
    Sequence GetGuideAni(Callback<void()> onComplete = {});
    void StopGuideAni();

protected:
    void Bind(Fields& fields) override;

private:
    // Each list of sprites holds the enabled one, then the disabled one.
    Ref<Image> m_BtnBG;
    std::vector<Sprite> m_BtnBGSprites;
    Ref<Image> m_ImgLimit;
    std::vector<Sprite> m_LimitSprites;
    std::vector<Ref<Image>> m_RedImages;
    std::vector<Sprite> m_RedSprites;
    Ref<Text> m_NameText;
    Ref<Text> m_NumText;
    Ref<Image> m_PropRect;
    Color m_NameColor = Color::FromRgb(0xFFFFFF);
    Color m_DisableColor = Color::FromRgb(0x4B3C54);
    Sequence m_GuideAni;
};
