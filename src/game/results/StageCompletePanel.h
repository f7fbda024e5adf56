#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Text;

// What follows the level-complete screen after a stage's last level: the stage's score, and whether it is a record.
class StageCompletePanel : public Component
{
public:
    // Fades in; `onShown` runs when it hides what lay beneath.
    void Show(int stageIndex, int stageScore, Callback<void()> onShown);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Text> m_StageText;
    Ref<Node> m_StageClear;
    Ref<Text> m_ScoreText;
    Ref<Node> m_NewRecord;
    Ref<Node> m_RibbonObj;
    Ref<Node> m_NewGameBtn;
};
