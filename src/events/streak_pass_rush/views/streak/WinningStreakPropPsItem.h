#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// A tile of the leftover dialog: all that is owed of one kind.
class WinningStreakPropPsItem : public Component
{
public:
    void Init(const RewardInfo& reward);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_PropImage;
    Ref<Image> m_LimitTimeIcon;
    Ref<Node> m_TextHLG;
    Ref<Text> m_NumText;
};
