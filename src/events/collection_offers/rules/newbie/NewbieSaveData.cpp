/*
 * Supplies the content of the beginner's programme and the record that carries it. Create() copies
 * the tables of tasks and chests into a new record, which from then on keeps its own targets and
 * rewards; editing the tables changes new records only. IsSound() checks the shape of a record,
 * and Save() writes it out and gives it to the manager.
 */
#include "events/collection_offers/rules/newbie/NewbieSaveData.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "puzzle/model/CellKinds.h"
#include "sdk/core/StatusManager.h"

#include <algorithm>

namespace
{
using enum TaskType;
using enum RewardType;

constexpr int TasksPerDay = 4;
// Five days of four tasks at one point each make 20 points, exactly what the last chest asks for.
// Changing any of these numbers means looking at the chest targets too.
constexpr int PointsPerTask = 1;

// Holds a single reward rather than a list, which lets the table be a constant; DefaultDay() wraps
// it in a list.
struct TaskRow
{
    TaskType m_Type;
    int m_Target;
    RewardInfo m_Reward;
};

// A line is a day. The last two days of the week bring nothing new and leave time to finish.
// clang-format off
constexpr TaskRow TaskTable[][TasksPerDay] = {
    {{ActiveDay, 1, {Coin,  35}}, {Level,  5, {Hammer, 1}}, {Grass,  50, {Undo, 1}}, {Ad,  3, {Coin,  35}}},
    {{ActiveDay, 2, {Coin,  70}}, {Level,  9, {Hammer, 1}}, {Elf,     5, {Undo, 1}}, {Ad,  6, {Coin,  70}}},
    {{ActiveDay, 3, {Coin, 120}}, {Level, 13, {Rocket, 1}}, {Grass, 300, {Undo, 1}}, {Ad,  9, {Coin, 120}}},
    {{ActiveDay, 4, {Coin, 200}}, {Level, 17, {Bomb,   2}}, {Elf,    15, {Undo, 1}}, {Ad, 12, {Boost,  3}}},
    {{ActiveDay, 5, {Coin, 300}}, {Level, 20, {Rocket, 2}}, {Grass, 500, {Undo, 1}}, {Ad, 15, {Boost,  6}}},
};
// clang-format on

std::vector<ProgressRewardData> DefaultChests()
{
    // Targets must rise, since GetTotalTaskCoins() takes the last one as the total.
    return {
        {.m_Id = 0, .m_TaskPointsTarget = 4, .m_RewardList = {{Coin, 400}}},
        {.m_Id = 1, .m_TaskPointsTarget = 8, .m_RewardList = {{Bomb, 2}, {Hammer, 3}}},
        {.m_Id = 2, .m_TaskPointsTarget = 15, .m_RewardList = {{Coin, 1000}}},
        {.m_Id = 3, .m_TaskPointsTarget = 20, .m_RewardList = {{Rocket, 5}, {Bomb, 7}, {Hammer, 10}}},
    };
}

NewbieDayConfig DefaultDay(int day)
{
    NewbieDayConfig config{day, {}};
    for (int id = 0; id < TasksPerDay; ++id)
    {
        // Days count from 0, so day 0 is the first line, whose login target is 1. The id is the
        // column and is unique only within its day.
        const TaskRow& row = TaskTable[day][id];
        config.m_TaskList.push_back({id, row.m_Type, row.m_Target, PointsPerTask, {row.m_Reward}});
    }
    return config;
}

bool IsSoundDay(const NewbieDayConfig& day)
{
    const auto isSound = [](const NewbieTask& task) { return task.m_Target > 0 && !task.m_RewardList.empty(); };
    return !day.m_TaskList.empty() && std::ranges::all_of(day.m_TaskList, isSound);
}

bool IsSoundChest(const ProgressRewardData& chest)
{
    // A target of 0 would let the chest open before a single point was earned.
    return chest.m_TaskPointsTarget > 0 && !chest.m_RewardList.empty();
}
} // namespace

// Read afresh from the player's counters and not stored in the task. Tasks of one type share a
// counter, so the 50 patches of grass of the first day also count towards the 300 of the third.
int NewbieTask::GetProgress() const
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    switch (m_Type)
    {
    case ActiveDay: return Zorvane::StatusManager::ActiveDays();
    case Level: return player.MaxProgress();
    case Grass: return player.GetCollectionNum(GrassType::Grass);
    case Elf: return player.GetCollectionNum(FireFlyType::Common);
    case Ad: return Zorvane::StatusManager::RewardedAds();
    }
    // An unknown type makes no progress.
    return 0;
}

NewbieSaveData NewbieSaveData::Create(OpenType openType)
{
    NewbieSaveData data;
    data.m_OpenType = openType;
    // The lists are filled even for a player who will not see the programme, because IsSound()
    // rejects a record without them.
    for (int day = 0; day < std::ssize(TaskTable); ++day)
        data.m_DayConfigList.push_back(DefaultDay(day));
    data.progressRewardList = DefaultChests();
    return data;
}

int NewbieSaveData::GetTotalTaskCoins() const
{
    // With the default chests this is 20.
    return progressRewardList.empty() ? 0 : progressRewardList.back().m_TaskPointsTarget;
}

bool NewbieSaveData::IsSound() const
{
    return (m_OpenType == OpenType::Display || m_OpenType == OpenType::NotDisplay) && !m_DayConfigList.empty() &&
           !progressRewardList.empty() && std::ranges::all_of(m_DayConfigList, IsSoundDay) &&
           std::ranges::all_of(progressRewardList, IsSoundChest);
}

void NewbieSaveData::Save() const
{
    PlayerPrefsUtil::Set(GameDefine::NewbieSaveData, *this);
    // Without this the manager would go on using its old copy, and its next save would overwrite
    // what was just stored.
    NewbieManager::Instance().SetSaveData(*this);
}
