/*
 * Shows the level and its experience in a bar that either jumps or glides. Being enabled and
 * UI_DATA_SYNC read the stored values and set them at once, while TENPASS_ADD_EXPERIENCE_ANI
 * brings a target to which the bar runs in GainSeconds. Either way the old sequence is killed
 * before the bar gets a new value, or the two would fight over it.
 */
#include "events/streak_pass_rush/views/pass/TenPassButton.h"

#include "app/core/EventManager.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TenPassButton);

namespace
{
constexpr float GainSeconds = 0.2f;
}

void TenPassButton::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Btn, m_LevelText, m_ExpProgress);
}

void TenPassButton::OnCreate()
{
    m_ExpProgress->SetMaxValue(GameDefine::TenPassLevelUpExp);
    m_Btn->AddListener(this, [] { UIManager::Instance().ShowUI(UIPath::TenPassPanel, {false}); });
}

void TenPassButton::OnEnable()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::TENPASS_ADD_EXPERIENCE_ANI, this, &TenPassButton::UpdateExperience);
    events.RegisterEvent(EventName::UI_DATA_SYNC, this, &TenPassButton::UpdateTenPass);
    // Events raised while the button was disabled did not reach it, so it catches up from the
    // stored values.
    UpdateTenPass();
}

void TenPassButton::OnDisable()
{
    EventManager::Instance().RemoveEvent(EventName::TENPASS_ADD_EXPERIENCE_ANI, this);
    EventManager::Instance().RemoveEvent(EventName::UI_DATA_SYNC, this);
}

void TenPassButton::UpdateTenPass()
{
    m_UpdatePassProgress.Kill();
    ShowProgress(PlayerDataModule::Instance().UserLevel(), PlayerDataModule::Instance().TenPassCurrentExp());
}

void TenPassButton::UpdateExperience(const EventInfo& info)
{
    if (!info.ValueList.Holds<int, int>())
        return;
    const int targetLevel = info.ValueList[0].As<int>();
    const int targetExp = info.ValueList[1].As<int>();
    const int current = static_cast<int>(m_ExpProgress->Value());
    if (m_ShownLevel == targetLevel && current == targetExp)
        return;

    m_UpdatePassProgress.Kill();
    m_UpdatePassProgress = Animate();
    float fillSeconds = 0;
    if (m_ShownLevel != targetLevel)
    {
        // The bar fills up and starts again, each in its share of the time.
        const int rest = GameDefine::TenPassLevelUpExp - current;
        // From 40 points below the next level to 10 above it, filling takes 0.2 * 40 / 50 = 0.16
        // seconds and the climb the remaining 0.04. A full bar has a rest of 0 and skips the
        // division, which could be 0 by 0.
        fillSeconds = rest > 0 ? GainSeconds * rest / (targetExp + rest) : 0;
        // The label changes between the two runs, when the bar is full. It goes straight to the
        // target, so several levels gained at once still fill the bar just once.
        m_UpdatePassProgress.Append(m_ExpProgress->ValueTo(GameDefine::TenPassLevelUpExp, fillSeconds))
            .Call([this, targetLevel] { ShowProgress(targetLevel, 0); });
    }
    m_UpdatePassProgress.Append(m_ExpProgress->ValueTo(targetExp, GainSeconds - fillSeconds));
}

void TenPassButton::ShowProgress(int level, int experience)
{
    m_ShownLevel = level;
    m_LevelText->SetNumber(level + 1);
    m_ExpProgress->SetValue(experience);
}
