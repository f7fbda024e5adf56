#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class CircularScrollRect;
class Text;

// The stages of the current mode, as a journey from the bottom of the list to its top.
class LevelExplorePanel : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnDestroy() override;

private:
    void RefreshItem(Node& cell, int index) const;

    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<CircularScrollRect> m_ScrollRect;
    Ref<Text> m_TitleText;
    // From the first stage on, over and over.
    std::vector<Color> BgColorList;
    std::vector<Color> TitleColorList;
};
