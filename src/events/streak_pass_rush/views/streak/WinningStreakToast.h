#pragma once

#include "engine/scene/Component.h"
#include "events/streak_pass_rush/rules/WinningStreakRewardData.h"

class WinningStreakToastItem;
struct EventInfo;

// The bubble that lists a step's rewards. Showing one closes the others.
class WinningStreakToast : public Component
{
public:
    void Show(const WinningStreakRewardData& data);
    void Hide();
    bool IsShow() const { return m_Show; }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // Any other toast, or all of them, are to close.
    void OnCloseEvent(const EventInfo& info);
    static constexpr int NoStep = -1;

    void SetShown(bool isShown);

    Ref<Node> m_Content;
    Ref<WinningStreakToastItem> m_WinningStreakToastItemObj;

    Sequence m_Seq;
    bool m_Show = false;
    int m_Id = NoStep;
};
