#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class HorizontalLayout;
class Image;
class Text;

// A tile of the leftover dialog: all that is owed of one kind.
class WinningStreakPropPsItem : public Component
{
public:
    void Init(const RewardInfo& reward);
    void ShowPos(Vec2 anchoredPosition) { SetAnchoredPosition(anchoredPosition); }
    // Where its rewards fly from.
    Vec2 GetPos() const { return WorldPosition(); }

protected:
    void Bind(Fields& fields) override;

private:
    void SetText(const RewardInfo& reward);

    Ref<Image> m_PropImage;
    Ref<Image> m_LimitTimeIcon;
    Ref<HorizontalLayout> m_TextHLG;
    Ref<Text> m_NumText;
};
