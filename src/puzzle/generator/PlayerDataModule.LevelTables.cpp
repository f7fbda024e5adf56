/*
 * Counts the entries of the stage table when the tables are loaded and answers later requests from
 * that number, which is zero until then.
 */
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace
{
struct LevelTables
{
    int m_StageCount = 0;
};
} // namespace

void PlayerDataModule::LoadLevelTables()
{
    const std::string stages = Resources::LoadText("Prefab/stage").value_or("");
    Global<LevelTables>().m_StageCount = Json::Parse(stages).value_or(Json()).Size();
}

int PlayerDataModule::StageCount() const
{
    return Global<LevelTables>().m_StageCount;
}
