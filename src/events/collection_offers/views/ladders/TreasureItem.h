#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
class Text;

// The entry of this week's offer ladder on the level-complete screen.
class TreasureItem : public Component
{
public:
    // Off to the side, until PlayOutAni.
    void OnShow();
    void PlayOutAni();
    void OnHide();
    static std::string GetTreasureTime(int remainSec);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Routine RefreshTreasureUI();
    void OnBtnClick();

    Ref<Node> m_Content;
    Ref<ButtonTouchEffect> m_Btn;
    Ref<Image> m_Img;
    Ref<Text> m_TxtTime;
    // The endless treasure's, and the midnight party's.
    std::vector<Sprite> m_TreasureSprs;

    bool m_IsEndless = false;
    JobHandle m_Refresh;
};
