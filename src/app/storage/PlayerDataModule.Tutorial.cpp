/*
 * Decides which levels are tutorials and which lesson they show. The stored count of pairs taken
 * drives the lessons: SetGuideLevelPairNum raises or clears it, and GetPlayMethodGuideType feeds
 * it with the current level into FirstStageLesson. IsGuideLevel applies its own, stricter
 * conditions, so a lesson can exist for a level that is not being guided.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "puzzle/model/PairRules.h"

namespace
{
// The pairs that a tutorial level spends on its first lesson.
constexpr int PairsPerLesson = 2;

struct Lesson
{
    GuideType m_Guide = GuideType::None;
    LinkType m_Link = LinkType::Freedom;
    MergeType m_Merge = MergeType::Freedom;
};

// Depends on its arguments alone, which lets IsGuideLessonGoingOn ask about counts other than the
// stored one.
Lesson FirstStageLesson(int level, int pairsTaken)
{
    const bool isFirstLesson = pairsTaken < PairsPerLesson;
    switch (level)
    {
    case 0: return {GuideType::SameNear, LinkType::NearVertical, MergeType::Equal};
    case 1: return {GuideType::TenNear, LinkType::NearVertical, MergeType::AndForTen};
    case 2:
        if (isFirstLesson)
            return {GuideType::DiagonalNear, LinkType::NearFreedom};
        return {GuideType::FreedomLink, LinkType::LinkFreedom};
    case 3:
        if (isFirstLesson)
            return {GuideType::LineEndStart, LinkType::BridgeStepLine};
        // CollectAll shows at a count of exactly 2; from 3 on there is no guide and both rules are
        // free.
        return {pairsTaken == PairsPerLesson ? GuideType::CollectAll : GuideType::None};
    default: return {};
    }
}
} // namespace

bool PlayerDataModule::IsGuideLevel(int stageId, int levelId) const
{
    // Only the furthest unlocked level can be a guide level, so replaying an earlier one brings no
    // tutorial.
    const bool isAtFrontier = stageId == UnlockedStageIndex() && levelId == UnlockedLevelIndex();
    if (CurrentGameMode() != GameMode::Normal || !isAtFrontier)
        return false;
    if (stageId != 0)
        return stageId == 1 && levelId == 0;

    switch (levelId)
    {
    case 0:
    case 1:
    case 5: return true;
    case 2: return !IsUseOldGuide();
    // Level 3 stops being a guide level after its second pair, even though its lesson for that
    // count is CollectAll.
    case 3: return !IsUseOldGuide() && GuideLevelPairNum() < PairsPerLesson;
    default: return false;
    }
}

int PlayerDataModule::GuideLevelPairNum() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::GuideLevelPairNum);
}

void PlayerDataModule::SetGuideLevelPairNum(bool isClear)
{
    PlayerPrefsUtil::SetInt(GameDefine::GuideLevelPairNum, isClear ? 0 : SaturatingAdd(GuideLevelPairNum(), 1));
}

bool PlayerDataModule::IsGuideLessonGoingOn() const
{
    if (CurrentStageIndex() != 0)
        return false;
    const int level = CurrentLevelIndex();
    const GuideType firstLesson = FirstStageLesson(level, 0).m_Guide;
    // Compares the lessons at counts 0 and 2. Levels 2 and 3 change theirs, so they answer true at
    // counts 0 and 1; levels 0 and 1 keep one lesson and answer false.
    return GuideLevelPairNum() < PairsPerLesson && FirstStageLesson(level, PairsPerLesson).m_Guide != firstLesson;
}

GuideType PlayerDataModule::GetPlayMethodGuideType(LinkType& linkType, MergeType& mergeType) const
{
    // Outside stage 0 the default lesson is used, so both out parameters are overwritten in every
    // case.
    const Lesson lesson =
        CurrentStageIndex() == 0 ? FirstStageLesson(CurrentLevelIndex(), GuideLevelPairNum()) : Lesson();
    linkType = lesson.m_Link;
    mergeType = lesson.m_Merge;
    return lesson.m_Guide;
}
