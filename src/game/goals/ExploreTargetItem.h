#pragma once

#include "engine/scene/Component.h"
#include "puzzle/levels/LevelKinds.h"

class Image;

// One goal's icon on a card of the stage list.
class ExploreTargetItem : public Component
{
public:
    void Show(GoalType goalType);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_TargetImage;
};
