#pragma once

#include "engine/scene/Component.h"

#include <map>

class NewbieProgressItem;
class Slider;
class Text;

// The bar that the newbie programme's task points fill, with its chests at even distances along it.
class NewbieRewardProgressUI : public Component
{
public:
    // The bar's value for so many points: each chest's target lands on that chest, however far apart the targets are.
    static float CalculateRatio(int points);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitUI();
    // Stands chest `index` at its mark on the bar.
    void SetItemPos(int index, SceneObject& rect);
    void UpdateProgress();
    void OnPointsReached(int points);

    Ref<Text> m_ProgressTotalText;
    Ref<Node> m_ProgressRect;
    Ref<Node> m_ItemParent;
    Ref<Slider> m_Slider;
    Ref<NewbieProgressItem> m_NewbieProgressItemObj;

    // By the points that they need.
    std::map<int, Ref<NewbieProgressItem>> m_ItemDict;
    // The points that the bar has come to.
    int m_LastTaskPointsTotal = 0;
    Sequence m_ProgressSeq;
};
