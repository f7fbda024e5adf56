#pragma once

#include "engine/scene/Component.h"
#include "puzzle/levels/LevelKinds.h"

class Image;
class Text;

// One goal's picture, name and description. It is as high as its text needs.
class GameplayInstructionsItem : public Component
{
public:
    // A value outside the enumeration shows grass.
    void SetUI(GoalType goalType);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_Icon;
    Ref<Text> m_Title;
    Ref<Text> m_SubText;
};
