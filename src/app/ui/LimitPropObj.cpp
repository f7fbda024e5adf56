/*
 * Shows one of two faces of a badge: the double reward, or a prop's icon with its time. Show
 * resets both faces before it picks one and writes the time once; PlayCountDown then lets the
 * label of the last kind tick. Both take the time from SecondsLeft and end in Hide when none is
 * left.
 */
#include "app/ui/LimitPropObj.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/RewardIcons.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LimitPropObj);

namespace
{
int SecondsLeft(LimitPropType kind)
{
    // The 0 for a boost would make ShowCountDownTime hide the badge, so Show skips that call for
    // this kind.
    return kind == LimitPropType::BoostLimit ? 0 : PlayerDataModule::Instance().GetLimitSecond(kind);
}
} // namespace

void LimitPropObj::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_DoubleRewardObj, m_TxtDoubleRewardTime, m_PropObj, m_ImgProp, m_PropTimeObj, m_TxtPropTime);
}

void LimitPropObj::Show(LimitPropType kind)
{
    m_LimitPropType = kind;
    // Both labels stop, as the one that counts may belong to the kind shown before.
    StopCounting();
    // Must come before the time is shown, since that hides the whole node again at 0 seconds.
    SetActive(true);
    m_DoubleRewardObj->SetActive(false);
    m_PropTimeObj->SetActive(false);
    m_PropObj->SetActive(kind != LimitPropType::DoubleLimit);
    m_ImgProp->SetSprite(RewardIcons::Of(kind));

    if (kind == LimitPropType::DoubleLimit)
        ShowDoubleRewardUI();
    else if (kind != LimitPropType::BoostLimit)
        ShowPropTimeUI(kind);
}

void LimitPropObj::ShowDoubleRewardUI()
{
    m_DoubleRewardObj->SetActive(true);
    ShowCountDownTime(LimitPropType::DoubleLimit);
}

void LimitPropObj::ShowPropTimeUI(LimitPropType kind)
{
    m_PropTimeObj->SetActive(true);
    ShowCountDownTime(kind);
}

void LimitPropObj::ShowCountDownTime(LimitPropType kind)
{
    if (const int seconds = SecondsLeft(kind); seconds > 0)
        TimeLabel(kind).GetComponent<Text>()->SetText(CountdownLabel::MinutesSeconds(seconds));
    else
        Hide();
}

void LimitPropObj::PlayCountDown()
{
    const auto onOver = [this] {
        EventManager::Instance().TriggerEvent(EventName::PropLimitCountDownOver);
        Hide();
    };
    // With no time left the first tick ends it, so the event is raised within this call.
    TimeLabel(m_LimitPropType)
        .Run(
            this, [this] { return SecondsLeft(m_LimitPropType); }, CountdownLabel::MinutesSeconds, onOver);
}

void LimitPropObj::Hide()
{
    StopCounting();
    SetActive(false);
}

void LimitPropObj::StopCounting()
{
    m_TxtDoubleRewardTime->Stop();
    m_TxtPropTime->Stop();
}

CountdownLabel& LimitPropObj::TimeLabel(LimitPropType kind) const
{
    return kind == LimitPropType::DoubleLimit ? *m_TxtDoubleRewardTime : *m_TxtPropTime;
}
