#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
class ObjTreasureShowReward;
class Text;

// One icon on a row of either ladder: a reward with its amount, or a chest that tells its contents when tapped.
class ObjTreasureProp : public Component
{
public:
    void SetData(const RewardInfo& reward);
    // The chest's picture counts from 1.
    void SetData(const std::vector<RewardInfo>& treasureRewards, int treasureIndex);
    const std::vector<RewardInfo>& Rewards() const { return m_Rewards; }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void DrawPropUI(const RewardInfo& reward);
    void DrawTreasureUI(int treasureIndex);
    void OnBtnTreasureClick();

    Ref<Node> m_ObjProp;
    Ref<Image> m_ImgProp;
    Ref<Text> m_TxtNum;
    Ref<ButtonTouchEffect> m_BtnTreasure;
    Ref<Image> m_ImgTreasure;
    // The dialog's.
    Ref<ObjTreasureShowReward> m_ObjTreasureReward;
    // Growing piles of coins; the chests; the amount's colour by PropType.
    std::vector<Sprite> m_ImgCoinSprs;
    std::vector<Sprite> m_ImgTreasureSprs;
    std::vector<Color> m_ColorProps;

    std::vector<RewardInfo> m_Rewards;
};
