/*
 * Builds and runs one piece of the tree. InitUI stores the reward and the win count before it
 * clones the segments, since their number and ids come from these. InitProgressPos has to wait
 * until the whole tree is laid out. Later the climb marks the step as achieved and slides in its
 * claim button, and a claim slides the button out again and sends the rewards flying. The crown
 * goes through InitLastUI instead and has no segments, so calls that look for a win find nothing
 * there.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakItem.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/core/Strings.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/WinningRattan.h"
#include "events/streak_pass_rush/views/streak/WinningStreakFlyUI.h"
#include "events/streak_pass_rush/views/streak/WinningStreakGrass.h"
#include "events/streak_pass_rush/views/streak/WinningStreakItemProgress.h"
#include "events/streak_pass_rush/views/streak/WinningStreakToast.h"

REGISTER_COMPONENT(WinningStreakItem);

namespace
{
constexpr float BottomHeight = 254;
constexpr float ItemHeight = 908;
constexpr float FirstItemHeight = 808;
constexpr float LastItemHeight = 700;
constexpr float ClaimHideX = -130;
constexpr float ClaimShowX = 117;
// The last phonograph's box reaches further down, to hold its stand.
constexpr float LastBoxHeight = 422;
constexpr float LastBoxY = 203;
} // namespace

void WinningStreakItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TreeRect, m_Branch, m_FirstBottomImage, m_FirstStartLevelUI, m_LastTopImage, m_Rattan, m_GrassUI);
    BIND(fields, m_AchieveLevelUI, m_UnAchieveLevelUI, m_LevelText, m_ProgressGroup, m_ProgressObj);
    BIND(fields, m_ClaimUI, m_ClaimBtn, m_ClaimBtnRect, m_BoxBtn, m_BoxRect, m_PhonographIcon, m_PhonographBottom);
    BIND(fields, m_PhonographSpriteList, m_MusicAni, m_WinningStreakToast, m_WinningStreakFlyUI);
    BIND_OPTIONAL(fields, m_ProgressHeightLayer);
}

void WinningStreakItem::OnCreate()
{
    m_ClaimBtn->AddListener(this, [this] { OnClickClaimBtn(); });
    m_BoxBtn->AddListener(this, [this] { OnClickBoxBtn(); });
}

void WinningStreakItem::InitUI(const WinningStreakData& winningStreakData, const WinningStreakRewardData& rewardData,
                               bool first, bool lastReward, bool unClaimedRewardsId, int levelCount)
{
    m_StreakRewardData = rewardData;
    m_LevelCount = levelCount;
    SetName(Strings::ToString(rewardData.m_Id));
    ShowParts(first, false);
    InitHeight(first, lastReward);
    ShowClaimBtn(unClaimedRewardsId);

    m_LevelText->SetNumber(levelCount);
    // The index counts the finished steps: at index 2, steps 0 and 1 are achieved and step 2 is
    // still being climbed.
    ChangeAchieveLevelUI(rewardData.m_Id < winningStreakData.m_WinningStreakIndex);
    m_PhonographIcon->SetSprite(GetPhonographSprite(rewardData.m_Id));
    m_PhonographBottom->SetActive(lastReward);
    InitProgressUI();
    m_Rattan->Show(rewardData.m_Id);
    m_GrassUI->Show(rewardData.m_Id);
}

void WinningStreakItem::InitLastUI()
{
    ShowParts(false, true);
    m_AchieveLevelUI->SetActive(false);
    m_UnAchieveLevelUI->SetActive(false);
    m_Rattan->Hide();
    m_GrassUI->Hide();
    SetHeight(LastItemHeight);
}

void WinningStreakItem::ShowParts(bool isFirst, bool isCrown)
{
    SetActive(true);
    m_FirstBottomImage->SetActive(isFirst);
    m_FirstStartLevelUI->SetActive(isFirst);
    m_LastTopImage->SetActive(isCrown);
    m_ProgressGroup->SetActive(!isCrown);
    m_Branch->SetActive(!isCrown);
    m_ClaimUI->SetActive(!isCrown);
    m_BoxBtn->SetActive(!isCrown);
}

void WinningStreakItem::InitHeight(bool isFirst, bool isLastReward)
{
    // The first step is 808 + 254 = 1062 high, and the trunk's lower edge is raised by the same
    // 254 to leave room for the bottom image.
    SetHeight(isFirst ? FirstItemHeight + BottomHeight : ItemHeight);
    m_TreeRect->SetOffsetMin({m_TreeRect->OffsetMin().x, isFirst ? BottomHeight : 0});
    if (isLastReward)
    {
        m_BoxRect->SetHeight(LastBoxHeight);
        m_BoxRect->SetAnchoredY(LastBoxY);
    }
}

void WinningStreakItem::InitProgressUI()
{
    // The ids run downwards, as the list goes from the top of the step to its foot. A step that
    // needs 4 wins and ends at win 7 gets 7, 6, 5 and 4, which continues a step below that ends at
    // 3.
    for (int i = 0; i < m_StreakRewardData.m_NeedCount; ++i)
    {
        WinningStreakItemProgress& segment = Clone(*m_ProgressObj, m_ProgressGroup);
        segment.SetActive(true);
        segment.SetId(m_LevelCount - i);
        segment.SetProgress(0);
        m_ItemProgressList.emplace_back(segment);
    }
}

void WinningStreakItem::InitProgressPos()
{
    for (const auto& segment : m_ItemProgressList)
        segment->InitPos(*m_ProgressHeightLayer);
}

WinningStreakItemProgress* WinningStreakItem::GetItemProgress(int id) const
{
    for (const auto& segment : m_ItemProgressList)
    {
        if (segment->GetId() == id)
            return segment;
    }
    return nullptr;
}

Sprite WinningStreakItem::GetPhonographSprite(int id) const
{
    // Steps beyond the end of the sprite list get an empty sprite instead of reading past it.
    return id < std::ssize(m_PhonographSpriteList) ? m_PhonographSpriteList[id] : Sprite{};
}

void WinningStreakItem::ChangeAchieveLevelUI(bool achieve)
{
    m_AchieveLevelUI->SetActive(achieve);
    m_UnAchieveLevelUI->SetActive(!achieve);
}

void WinningStreakItem::ShowClaimBtn(bool show)
{
    // Sets the final state at once, for when the tree is built; PlayClaimBtnAni makes the same
    // change with a slide.
    m_ClaimBtnRect->SetAnchoredX(show ? ClaimShowX : ClaimHideX);
    m_ClaimBtn->SetEnable(show);
    PlayMusicAni(show, false);
}

void WinningStreakItem::PlayClaimBtnAni(bool show, float time)
{
    // Disabled for the whole slide and enabled only at the end of a slide in. After a claim, a
    // second tap on the departing button therefore does nothing.
    m_ClaimBtn->SetEnable(false);
    m_ClaimBtnRect->MoveXTo(show ? ClaimShowX : ClaimHideX, time).Then([this, show] { m_ClaimBtn->SetEnable(show); });
    PlayMusicAni(show, show);
}

void WinningStreakItem::PlayMusicAni(bool show, bool start)
{
    m_MusicAni->SetActive(show);
    // A reward just reached plays the opening once and then loops. One that was already waiting
    // when the dialog opened goes straight to the loop.
    if (show && start)
    {
        m_MusicAni->Play("animation");
        m_MusicAni->QueueLoop("loop");
    }
    else if (show)
    {
        m_MusicAni->Loop("loop");
    }
}

void WinningStreakItem::HideMusicObjAni(float time)
{
    if (m_MusicAni->IsActiveSelf())
        m_MusicAni->FadeTo(0, time);
}

void WinningStreakItem::OnClickClaimBtn()
{
    // The claim is made before the button slides away and the rewards fly, so it does not depend
    // on either animation reaching its end.
    WinningStreakManager::Instance().ClaimRewards(m_StreakRewardData.m_Id);
    PlayClaimBtnAni(false, ClaimSlideSeconds);
    m_WinningStreakFlyUI->FlyRewards(m_StreakRewardData);
}

void WinningStreakItem::OnClickBoxBtn()
{
    // A claimed step has no more to preview. Otherwise each tap switches the toast on or off.
    if (WinningStreakManager::Instance().IsClaimed(m_StreakRewardData.m_Id))
        return;
    if (m_WinningStreakToast->IsShow())
        m_WinningStreakToast->Hide();
    else
        m_WinningStreakToast->Show(m_StreakRewardData);
}
