#pragma once

#include "engine/scene/Component.h"

class ContentsList;
class Image;
class Text;
struct NumberCarnivalData;

// The carnival panel's bubble that tells what a mystery egg holds, or what the double reward does. It takes no request
// while it opens or closes.
class NumberCarnivalRewardMessage : public Component
{
public:
    // At a world position. If it is showing there already, it closes instead.
    void Show(const NumberCarnivalData& data, Vec2 position);
    void Hide();

protected:
    void Bind(Fields& fields) override;

private:
    bool IsPlayAni() const { return m_Motion.IsActive(); }

    Ref<Text> m_TxtTitle;
    Ref<ContentsList> m_Contents;
    Ref<Node> m_DoubleObj;
    Ref<Image> m_ImgNumber;

    Vec2 m_CurPos;
    Tween m_Motion;
};
