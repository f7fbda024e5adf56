#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct NumberCarnivalData;

// What a level of the number carnival pays, "Prefab/Carnival/Reward": its picture and, unless that is a mystery egg,
// its amount.
class CarnivalRewardView : public Component
{
public:
    void DrawLevelRewardUI(const NumberCarnivalData& data);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_ImgReward;
    Ref<Node> m_TxtGroup;
    Ref<Text> m_TxtReward;
    Ref<Node> m_ImgLimit;
};
