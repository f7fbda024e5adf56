#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalData.h"

class ButtonTouchEffect;
class Image;
class Text;

// One level in the carnival panel's list: its badge on the line, and a ticket for its reward.
class NumberCarnivalAwardItem : public Component
{
public:
    // Explains a reward at a world position.
    using ShowRewardAction = Callback<void(const NumberCarnivalData&, Vec2)>;

    void SetData(const NumberCarnivalData& data, int curLevel, ShowRewardAction showRewardAction);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void DrawLevel(bool isReached);
    void DrawReward();
    void OnBtnRewardClick();

    Ref<Image> m_ImgLevel;
    Ref<Text> m_TxtLevel;
    // Of a level ahead, and of one that is reached.
    std::vector<Sprite> m_LevelSprs;
    // The lit line to the next level, and the track under it.
    Ref<Node> m_RectLineTop;
    Ref<Node> m_RectLineBottom;
    Ref<Node> m_CurrentObj;
    Ref<Node> m_LockObj;
    Ref<Node> m_CollectedObj;
    Ref<ButtonTouchEffect> m_BtnReward;
    Ref<Image> m_ImgReward;
    Ref<Node> m_ImgLimit;
    Ref<Node> m_ImgInfo;
    Ref<Text> m_TxtAmount;

    NumberCarnivalData m_Data;
    ShowRewardAction m_ShowRewardAction;
};
