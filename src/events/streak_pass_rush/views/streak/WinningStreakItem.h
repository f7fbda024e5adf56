#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "events/streak_pass_rush/rules/WinningStreakData.h"
#include "events/streak_pass_rush/rules/WinningStreakRewardData.h"

class ButtonTouchEffect;
class Image;
class Rig;
class Text;
class WinningRattan;
class WinningStreakFlyUI;
class WinningStreakGrass;
class WinningStreakItemProgress;
class WinningStreakToast;

// A piece of the winning streak's tree: one step, with a segment for each win and the reward at its top, or the crown.
class WinningStreakItem : public Component
{
public:
    static constexpr float ClaimSlideSeconds = 0.3f;

    // `levelCount` is the wins from the foot of the tree to the top of this step.
    void InitUI(const WinningStreakData& winningStreakData, const WinningStreakRewardData& rewardData, bool first,
                bool lastReward, bool unClaimedRewardsId, int levelCount);
    // As the crown, which has neither reward nor segments.
    void InitLastUI();
    // For when the tree is laid out.
    void InitProgressPos();

    void PlayClaimBtnAni(bool show, float time);
    void ChangeAchieveLevelUI(bool achieve);
    void HideMusicObjAni(float time);

    float GetHeight() const { return Height(); }
    int GetLevelCount() const { return m_LevelCount; }
    const WinningStreakRewardData& GetStreakRewardData() const { return m_StreakRewardData; }
    // Where the segments' markers, the pointer and the chick move while they are on this step.
    Node* GetProgressHeightLayer() const { return m_ProgressHeightLayer; }
    // From the top down.
    const std::vector<Ref<WinningStreakItemProgress>>& GetProgressList() const { return m_ItemProgressList; }
    // Null for a win of another step.
    WinningStreakItemProgress* GetItemProgress(int id) const;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowParts(bool isFirst, bool isCrown);
    void InitHeight(bool isFirst, bool isLastReward);
    void InitProgressUI();
    Sprite GetPhonographSprite(int id) const;
    void ShowClaimBtn(bool show);
    void PlayMusicAni(bool show, bool start);
    void OnClickClaimBtn();
    void OnClickBoxBtn();

    Ref<Node> m_TreeRect;
    Ref<Node> m_Branch;
    Ref<Node> m_FirstBottomImage;
    Ref<Node> m_FirstStartLevelUI;
    Ref<Node> m_LastTopImage;
    Ref<WinningRattan> m_Rattan;
    Ref<WinningStreakGrass> m_GrassUI;

    Ref<Node> m_AchieveLevelUI;
    Ref<Node> m_UnAchieveLevelUI;
    Ref<Text> m_LevelText;
    Ref<Node> m_ProgressGroup;
    Ref<Node> m_ProgressHeightLayer;
    Ref<WinningStreakItemProgress> m_ProgressObj;

    Ref<Node> m_ClaimUI;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<Node> m_ClaimBtnRect;
    Ref<ButtonTouchEffect> m_BoxBtn;
    Ref<Node> m_BoxRect;
    Ref<Image> m_PhonographIcon;
    Ref<Node> m_PhonographBottom;
    std::vector<Sprite> m_PhonographSpriteList;
    Ref<Rig> m_MusicAni;
    Ref<WinningStreakToast> m_WinningStreakToast;
    Ref<WinningStreakFlyUI> m_WinningStreakFlyUI;

    WinningStreakRewardData m_StreakRewardData;
    int m_LevelCount = 0;
    std::vector<Ref<WinningStreakItemProgress>> m_ItemProgressList;
};
