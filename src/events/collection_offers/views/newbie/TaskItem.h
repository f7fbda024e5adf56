#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class EventRewardView;
class Slider;
class Text;
struct NewbieTask;

// The row of one newbie task: its reward, how far it has come, and its claim.
class TaskItem : public Component
{
public:
    // The task is one of the manager's record.
    void InitUI(int day, const NewbieTask& task);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowUI();
    void ShowProgress();
    // The colour of the amount, by the reward's prop.
    Color GetPropColor() const;
    void OnClickClaimBtn();
    void PlayFlyPropAni(const std::vector<RewardInfo>& rewards);
    // A hand points at the first task that can ever be claimed.
    void CheckShowGuide();
    void PlayGuideHandAni();
    void StopGuideHandAni();

    Ref<EventRewardView> m_Reward;
    Ref<Text> m_DesText;
    Ref<Text> m_ProgressText;
    Ref<Slider> m_Progress;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<Node> m_DisableBtn;
    Ref<Node> m_FinishObj;
    Ref<Node> m_FlyRect;
    Ref<Node> m_GuideObj;
    Ref<Node> m_GuideHandRect;
    // For what is still open, and for what has been reached.
    std::vector<Color> m_DesTextColors;
    std::vector<Color> m_ProgressTextColors;

    int m_Day = 0;
    const NewbieTask* m_NewbieTask = nullptr;
    Tween m_GuideSeq;
};
