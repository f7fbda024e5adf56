// The fuzzer is built without the rest of the game. This is all that the rules ask of it: a player in the first
// stage of Normal mode, with no event running.

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Format.h"

void PlayerDataModule::OnInit() {}

GameMode PlayerDataModule::CurrentGameMode() const
{
    return GameMode::Normal;
}

int PlayerDataModule::CurrentStageIndex() const
{
    return 0;
}

std::string PlayerDataModule::ModeSuffrix() const
{
    return {};
}

std::string PlayerDataModule::StageKey(std::string_view format) const
{
    return Format(format, CurrentStageIndex(), ModeSuffrix());
}

bool PlayerDataModule::TenPassIsGetPass() const
{
    return false;
}

bool PlayerDataModule::IsNumberCarnivalTurnOn() const
{
    return false;
}

int PlayerDataModule::NumberCarnivalNum() const
{
    return 0;
}

void PlayerDataModule::AddNumberCarnivalArcadeAmount(int) {}

void PlayerDataModule::CountCollected(std::string_view, int) {}
