/*
 * Draws the carnival's state from one snapshot: Show picks the tier, then passes it on for the
 * slider, the amount and the reward, and switches to the completed picture after the last level.
 * Nothing here follows later changes of the amount; only the countdown goes on by itself.
 */
#include "events/collection_offers/views/carnival/CarnivalBar.h"

#include "app/core/Utils.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/collection_offers/views/carnival/CarnivalRewardView.h"
#include "events/collection_offers/views/carnival/LuckyDigit.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"

REGISTER_COMPONENT(CarnivalBar);

void CarnivalBar::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_NumberSlider, m_TextNumberProgress, m_ImgNum, m_ProgressRewardGroup, m_ImgCompleteObj,
         m_TxtCountDown);
}

void CarnivalBar::Show(const NumberCarnivalDialogData& data)
{
    // This comes before the completed case is told apart, so GetLevelData is also asked for levels
    // above MaxLevel and must return a tier for them.
    const NumberCarnivalData& tier = NumberCarnivalConfig::GetLevelData(data.CurLevel);
    const bool isCompleted = data.CurLevel > NumberCarnivalConfig::MaxLevel;
    m_ImgNum->SetSprite(LuckyDigit::SpriteOf(data.Number));
    // Once completed, the tier's own need stands in for the amount, so a need of 50 reads "50/50".
    ShowProgress(isCompleted ? tier.Num : data.CurLevelAmount, tier);
    ShowComplete(isCompleted);
    DrawNumberCarnivalTime(data.RemainSec);
}

void CarnivalBar::ShowProgress(int amount, const NumberCarnivalData& tier)
{
    m_NumberSlider->SetValue(tier.Fill(amount));
    ShowAmount(amount, tier.Num);
    m_ProgressRewardGroup->DrawLevelRewardUI(tier);
}

void CarnivalBar::ShowAmount(int amount, int need)
{
    m_TextNumberProgress->SetText(Format("{0}/{1}", amount, need));
}

void CarnivalBar::ShowComplete(bool isCompleted)
{
    m_ProgressRewardGroup->SetActive(!isCompleted);
    m_ImgCompleteObj->SetActive(isCompleted);
}

void CarnivalBar::DrawNumberCarnivalTime(int remainSec)
{
    // The end is fixed once and the rest is worked out from the clock at each call, so late ticks
    // add no drift. At 1000 with 60 left the end is 1060, and at 1045 the label gets 15.
    const int64_t end = int64_t{Utils::Timestamp()} + remainSec;
    m_TxtCountDown->Run(
        this, [end] { return end - Utils::Timestamp(); }, CountdownLabel::DaysOrClock,
        [this] { m_TxtCountDown->GetComponentInChildren<Text>()->SetTerm(LanguageKey::finish); });
}
