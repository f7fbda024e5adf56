/*
 * Gathers the stored player state into one record for the cloud and puts such a record back on the
 * device. Both directions walk the same three tables of positions, stage lists and stocks, so a
 * value listed there is saved and restored alike. Writing is guarded: a purchase is restored
 * first, then the record is clamped, and the rest is applied only when its progress is ahead of
 * the local one.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/core/EventManager.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/storage/SavedGameData.h"
#include "engine/core/Format.h"
#include "home/rules/IAPManager.h"
#include "sdk/ads/AdManager.h"

namespace
{
using Record = SavedGameData;

// A member of the record, and the key of one mode that it stands for.
template <class T>
struct Carried
{
    T Record::*m_Member;
    const char* m_Key;
    GameMode m_Mode;

    std::string Suffix() const { return PlayerDataModule::GetModeSuffrix(m_Mode); }
};

constexpr Carried<int> Positions[] = {
    {&Record::cur_stage, GameDefine::CurrentStageIndex, GameMode::Normal},
    {&Record::max_level, GameDefine::UnlockedLevelIndex, GameMode::Normal},
    {&Record::max_stage, GameDefine::UnlockedStageIndex, GameMode::Normal},
    {&Record::cur_hero_stage, GameDefine::CurrentStageIndex, GameMode::Hero},
    {&Record::max_hero_level, GameDefine::UnlockedLevelIndex, GameMode::Hero},
    {&Record::max_hero_stage, GameDefine::UnlockedStageIndex, GameMode::Hero},
};

constexpr Carried<std::vector<int>> StageLists[] = {
    {&Record::cur_levels, GameDefine::ArcadeLevelIndex, GameMode::Normal},
    {&Record::cur_scores, GameDefine::CurrentScore, GameMode::Normal},
    {&Record::max_scores, GameDefine::BestScore, GameMode::Normal},
    {&Record::last_scores, GameDefine::LastScore, GameMode::Normal},
    {&Record::cur_hero_levels, GameDefine::ArcadeLevelIndex, GameMode::Hero},
    {&Record::cur_hero_scores, GameDefine::CurrentScore, GameMode::Hero},
    {&Record::max_hero_scores, GameDefine::BestScore, GameMode::Hero},
    {&Record::last_hero_scores, GameDefine::LastScore, GameMode::Hero},
};

constexpr std::pair<int Record::*, PropType> Stocks[] = {
    {&Record::undo, PropType::Undo}, {&Record::hammer, PropType::Hammer}, {&Record::bomb, PropType::Bomb},
    {&Record::coin, PropType::Coin}, {&Record::boost, PropType::Boost},   {&Record::rocket, PropType::Rocket},
};

// A player already marked as a purchaser returns early, so a repeated sync does not run these
// steps again. The mark is only set here, never cleared.
void RestorePayer()
{
    IAPManager& shop = IAPManager::Instance();
    if (shop.IsPurchaseUser())
        return;
    shop.SetIsPurchaseUser(true);
    shop.FixLastPurchaseTime();
    Zorvane::AdManager::SetRemoveAdsState(true);
    Zorvane::AdManager::RemoveAds();
}

// Zero or negative entries leave the local number standing. With levels 4, 0, 2 against a local 4,
// 3, 1, only stage 2 is written: stage 0 is equal and stage 1 is zero.
void RestoreStageList(const Carried<std::vector<int>>& list, const Record& record)
{
    const std::vector<int>& values = record.*list.m_Member;
    // The view makes this a comparison of text; comparing two plain character pointers would
    // compare addresses.
    const bool holdsLevels = std::string_view(list.m_Key) == GameDefine::ArcadeLevelIndex;
    for (int stage = 0; stage < std::min<int>(values.size(), Record::StagesCarried); ++stage)
    {
        const std::string key = Format(list.m_Key, stage, list.Suffix());
        if (values[stage] <= 0 || values[stage] == PlayerPrefsUtil::GetInt(key))
            continue;
        PlayerPrefsUtil::SetInt(key, values[stage]);
        // The stage's saved board belongs to the level it was at.
        if (holdsLevels)
            PlayerDataModule::Instance().DeleteCollectData(list.Suffix(), stage);
    }
}
} // namespace

// Positions and lists are read with an explicit mode, so the mode being played does not matter to
// them. Appending relies on a new record's lists being empty, so that index and stage agree.
SavedGameData PlayerDataModule::ReadGameData() const
{
    Record record;
    record.star = PlayerPrefsUtil::GetInt(GameDefine::StarNum);
    record.has_purchase = IAPManager::Instance().IsPurchaseUser();
    record.user_level = UserLevel();
    for (const auto& [member, kind] : Stocks)
        record.*member = GetPropNum(kind);
    for (const auto& position : Positions)
        record.*position.m_Member = PlayerPrefsUtil::GetInt(Format(position.m_Key, position.Suffix()));
    for (const auto& list : StageLists)
        for (int stage = 0; stage < Record::StagesCarried; ++stage)
            (record.*list.m_Member).push_back(PlayerPrefsUtil::GetInt(Format(list.m_Key, stage, list.Suffix())));
    return record;
}

void PlayerDataModule::WriteGameData(SavedGameData record)
{
    if (record.has_purchase)
        RestorePayer();
    record.Clamp(StageCount());
    // Equal progress is not ahead. A record that is ahead replaces stars and stocks outright, even
    // where the local numbers are higher.
    if (LevelProgress() >= record.Progress())
        return;

    PlayerPrefsUtil::SetInt(GameDefine::StarNum, record.star);
    for (const auto& [member, kind] : Stocks)
        SetPropNum(kind, record.*member);
    // Lists go before positions, because DeleteCollectData compares each stage with the current
    // one, which must still be the device's own here.
    for (const auto& list : StageLists)
        RestoreStageList(list, record);
    for (const auto& position : Positions)
        PlayerPrefsUtil::SetInt(Format(position.m_Key, position.Suffix()), record.*position.m_Member);
    SetUserLevel(record.user_level);
    EventManager::Instance().TriggerEvent(EventName::UI_DATA_SYNC);
}
