#pragma once

#include "engine/scene/Component.h"

class CarnivalRewardView;
class CountdownLabel;
class Image;
class Slider;
class Text;
struct NumberCarnivalData;
struct NumberCarnivalDialogData;

// How the number carnival stands: the lucky digit, the way to the next reward, and the time left.
class CarnivalBar : public Component
{
public:
    void Show(const NumberCarnivalDialogData& data);

protected:
    void Bind(Fields& fields) override;

    void ShowProgress(int amount, const NumberCarnivalData& tier);
    void ShowAmount(int amount, int need);
    void ShowComplete(bool isCompleted);

    Ref<Slider> m_NumberSlider;
    Ref<Image> m_ImgNum;
    Ref<CarnivalRewardView> m_ProgressRewardGroup;

private:
    void DrawNumberCarnivalTime(int remainSec);

    Ref<Text> m_TextNumberProgress;
    Ref<Node> m_ImgCompleteObj;
    Ref<CountdownLabel> m_TxtCountDown;
};
