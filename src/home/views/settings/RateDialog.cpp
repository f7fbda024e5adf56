/*
 * Asks for a rating in stars and sends the player on by the result: fewer than five lead to the
 * feedback form, five to the store. A press on a star comes back to UpdateStarUI, which stores the
 * number and redraws everything that depends on it. Submitting marks the app as rated, while the
 * close button records when and at what level the player was asked.
 */
#include "home/views/settings/RateDialog.h"

#include "app/core/Utils.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/InternationalizationDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/views/settings/RateStar.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/StatusManager.h"
#include "services/Browser.h"

REGISTER_COMPONENT(RateDialog);

using Zorvane::AnalyticsManager;

namespace
{
constexpr int MaxStars = 5;
} // namespace

void RateDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_EggImage, m_EggSprites, m_RateStars, m_SubmitBtn, m_SubmitImage, m_SubmitText, m_SubmitBGColors,
         m_SubmitTextColors, m_CloseBtn);
}

void RateDialog::OnCreate()
{
    m_SubmitBtn->AddListener(this, [this] { OnClickSubmitBtn(); });
    m_CloseBtn->AddListener(this, [this] { OnClickCloseBtn(); });
    // Stars count from 1 while the list counts from 0, so the first star reports 1.
    for (int i = 0; i < std::ssize(m_RateStars); ++i)
        m_RateStars[i]->Init(i + 1, {this, [this](int starNum) { UpdateStarUI(starNum); }});
}

void RateDialog::OnShow(const AnyList& /*parameters*/)
{
    // Starts with no star chosen and the submit button disabled.
    UpdateStarUI(0);
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_Rate_Show);
}

void RateDialog::UpdateStarUI(int starNum)
{
    m_StarNum = starNum;
    for (int i = 0; i < std::ssize(m_RateStars); ++i)
        m_RateStars[i]->UpdateUI(i < starNum);

    const bool hasStars = starNum > 0;
    // Three stars take sprite 2; no stars take the last sprite. The list therefore needs an entry
    // for each star.
    m_EggImage->SetSprite(hasStars ? m_EggSprites[starNum - 1] : m_EggSprites.back());
    // In both colour lists the first entry is for the disabled button and the last for the enabled
    // one.
    m_SubmitImage->SetColor(hasStars ? m_SubmitBGColors.back() : m_SubmitBGColors.front());
    m_SubmitText->SetColor(hasStars ? m_SubmitTextColors.back() : m_SubmitTextColors.front());
    m_SubmitBtn->SetEnable(hasStars);
}

void RateDialog::OnClickSubmitBtn()
{
    if (m_StarNum < MaxStars)
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_Rate_Email, Strings::ToString(m_StarNum));
        Zorvane::StatusManager::Feedback();
    }
    else
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_Rate_Store);
        GotoStore();
    }
    // Set on both routes, whatever the number of stars.
    PlayerDataModule::Instance().SetUserRatedApp(true);
    CloseSelf();
}

void RateDialog::OnClickCloseBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Rate_Close);
    SetAppRateInfo();
    CloseSelf();
}

void RateDialog::GotoStore()
{
    Provided<Browser>().Open(InternationalizationDefine::PlayStore());
}

// From this the level-complete screen works out when to ask again.
void RateDialog::SetAppRateInfo()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // The count of askings stops at its maximum instead of overflowing.
    player.SetAppRateData(player.LevelProgress(), Utils::Timestamp(), SaturatingAdd(player.AppRateNum(), 1));
}
