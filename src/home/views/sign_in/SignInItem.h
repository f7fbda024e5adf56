#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Text;

// One day of the sign-in calendar.
class SignInItem : public Component
{
public:
    void Show(int index, const std::vector<RewardInfo>& rewardList, bool isToday, bool isSigned, bool isTenPass);
    // The ten pass doubles every amount.
    void UpdateData(bool isTenPass);
    void SignIn();

protected:
    void Bind(Fields& fields) override;

private:
    void UpdateState();

    Ref<Text> m_Title;
    // These two are in the order of RewardType.
    std::vector<Ref<Node>> m_RewardObjs;
    std::vector<Ref<Text>> m_NumTexts;
    Ref<Node> m_UnGetObj;
    Ref<Node> m_SignedObj;
    Ref<Node> m_TodayObj;

    std::vector<RewardInfo> m_RewardList;
    bool m_IsToday = false;
    bool m_IsSigned = false;
};
