/*
 * Turns buttons and number fields into direct changes to the player's data, the language and the
 * running events, and opens a few service screens. Creation wires the controls in four groups.
 * Number fields write to members whenever their text changes, and the buttons read those members
 * when clicked, so the two sides meet only there. Switching the language or opening the streak
 * dialog also closes this one, while the other actions do not close it themselves, so they can be
 * repeated.
 */
#include "devtools/cheats/ZCheatDialog.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/definitions/UIPath.h"
#include "app/localisation/LanguageController.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "sdk/core/AnalyticsManager.h"
#include "services/AdService.h"

REGISTER_COMPONENT(ZCheatDialog);

namespace
{
constexpr auto DefaultPropAmount = "50";
constexpr int CoinAmount = 10000;
constexpr int LimitSeconds = 1800;
constexpr int PlayTimeSeconds = 300;
// "The input's format is not correct!"
constexpr auto BadInputMessage = "输入格式不正确！";

PlayerDataModule& Player()
{
    return PlayerDataModule::Instance();
}

void AddDiziPlayTime()
{
    DiziManager& dizi = DiziManager::Instance();
    // The wait is stopped before the record is read, and the settlement is asked for only once the
    // longer time is saved, so that it can find the added 300 seconds.
    dizi.StopWaitSettlement();
    DiziSaveData record = dizi.GetSaveData();
    // A total near its type's limit stays at the limit instead of overflowing.
    record.m_Online = SaturatingAdd(record.m_Online, PlayTimeSeconds);
    record.SaveData();
    dizi.SettlementOnlineTime(false);
}
} // namespace

void ZCheatDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_TitleTBtn, m_CloseBtn, m_JumpLevelInputField, m_JumpLevelBtn, m_PropInput, m_AddPropBtn,
         m_AddCoinBtn);
    BIND(fields, m_ShowDeleteGameBtn, m_ShowAllLeaderboardBtn, m_MediationBtn, m_ShowRateBtn);
    BIND(fields, m_TenRushStartBtn, m_RussianBtn, m_SpanishBtn, m_DefaultBoostBtn, m_DefaultBoostText);
    BIND(fields, m_DoubleRewardBtn, m_BombLimitBtn, m_HammerLimitBtn, m_UndoLimitBtn, m_RocketLimitBtn);
    BIND(fields, m_AddTenPassBtn, m_NumberInput, m_NumberCarnivalBtn, m_GameCheatTimeInput, m_GameCheatTimeBtn);
    BIND(fields, m_WinningStreakBtn, m_OnlineBtn, m_NewbieBtn);
}

void ZCheatDialog::OnCreate()
{
    m_TitleTBtn->SetText(EnumName(Player().CurrentGameMode()));
    m_CloseBtn->AddListener(this, [this] {
        Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_Language_Close);
        CloseSelf();
    });
    WireProgress();
    WireStocks();
    WireEvents();
    WireServices();
}

void ZCheatDialog::WireProgress()
{
    m_JumpLevelBtn->AddListener(this, [this] { JumpToLevel(); });
    FollowNumber(*m_GameCheatTimeInput, m_AddGameCheatTime);
    // Captures the dialog, not the number, so a click uses what was typed last.
    m_GameCheatTimeBtn->AddListener(this, [this] { Player().AddGameCheatTime(m_AddGameCheatTime); });
    m_DefaultBoostBtn->AddListener(this, [this] { CycleDefaultBoost(); });
    ShowDefaultBoost();
}

void ZCheatDialog::WireStocks()
{
    // Connected before the default is set, so that a change raised by `SetText` already brings the
    // amount to 50.
    FollowNumber(*m_PropInput, m_AddPropNum);
    m_PropInput->SetText(DefaultPropAmount);
    m_AddPropBtn->AddListener(this, [this] { AddProps(); });
    // Coins come 10000 a click, whatever the amount field says, and are marked as coming from a
    // cheat.
    m_AddCoinBtn->AddListener(
        this, [] { Player().AddProp(PropType::Coin, CoinAmount, ResourceType::Cheat, AnalyticPropCart::PropBtn); });

    // This and the four buttons after it each ask for 1800 seconds, half an hour, a click.
    m_DoubleRewardBtn->AddListener(this, [] { Player().AddDoubleRewardLimit(LimitSeconds); });
    m_BombLimitBtn->AddListener(this, [] { Player().AddBombLimit(LimitSeconds); });
    m_HammerLimitBtn->AddListener(this, [] { Player().AddHammerLimit(LimitSeconds); });
    m_UndoLimitBtn->AddListener(this, [] { Player().AddUndoLimit(LimitSeconds); });
    m_RocketLimitBtn->AddListener(this, [] { Player().AddRocketLimit(LimitSeconds); });
}

void ZCheatDialog::WireEvents()
{
    m_AddTenPassBtn->AddListener(this, [] { Player().AddTenPassExp(GameDefine::TenPassLevelUpExp); });
    FollowNumber(*m_NumberInput, m_NumberArcadeAmount);
    m_NumberCarnivalBtn->AddListener(this, [this] { Player().AddNumberCarnivalArcadeAmount(m_NumberArcadeAmount); });
    m_OnlineBtn->AddListener(this, AddDiziPlayTime);
    m_WinningStreakBtn->AddListener(this, [this] {
        UIManager::Instance().ShowUI(UIPath::WinningStreakDialogDebug);
        CloseSelf();
    });
}

void ZCheatDialog::WireServices()
{
    m_ShowDeleteGameBtn->AddListener(this, [] { DataSyncManager::Instance().ShowSelectUI(); });
    m_ShowAllLeaderboardBtn->AddListener(this, [] { DataSyncManager::Instance().ShowLeaderboard(); });
    m_MediationBtn->AddListener(this, [] { Provided<AdService>().ShowMediationDebugger(); });
    m_ShowRateBtn->AddListener(this, GameManager::ShowRateAppView);

    // Whatever its name suggests, this button switches the language to simplified Chinese.
    m_TenRushStartBtn->AddListener(this, [this] { SwitchLanguage(LanguageType::ChineseSimplified); });
    m_RussianBtn->AddListener(this, [this] { OnClickRussianBtn(); });
    m_SpanishBtn->AddListener(this, [this] { OnClickSpanishBtn(); });
}

void ZCheatDialog::FollowNumber(InputField& field, int& number)
{
    // `number` is held by reference and must live as long as the connection, so callers pass
    // members of this dialog. Text that is not a number gives 0, not the value before.
    field.m_Changed.Connect(this, [&number](const std::string& text) { number = Strings::ParseInt(text).value_or(0); });
}

void ZCheatDialog::JumpToLevel()
{
    // Empty parts are dropped, so "3--5" and "-3-5" both read as 3 and 5, and a minus sign cannot
    // make a number negative. "3-" leaves a single part and is refused.
    const std::vector<std::string> parts =
        Strings::Split(m_JumpLevelInputField->GetText(), '-', Strings::Empties::Drop);
    const bool isPair = parts.size() == 2;
    const std::optional<int> typedStage = isPair ? Strings::ParseInt(parts[0]) : std::nullopt;
    const std::optional<int> typedLevel = isPair ? Strings::ParseInt(parts[1]) : std::nullopt;
    // Both halves must be numbers: "3-x" shows the message and leaves the level as it was.
    if (!typedStage || !typedLevel)
        return UIManager::Instance().ShowMessage(BadInputMessage);

    // The lower bound is applied last, so that a stage count of 0 still gives stage 1;
    // `std::clamp` needs bounds in order. With 20 stages, a typed 25 becomes 20.
    const int stage = std::max(std::min(*typedStage, Player().StageCount()), 1);
    const int level = std::clamp(*typedLevel, 1, GameDefine::ArcadeStageLevel);
    // Writes the corrected pair back, so the field shows where the jump really goes.
    m_JumpLevelInputField->SetText(Format("{0}-{1}", stage, level));
    // Typed numbers count from 1, the player's data from 0: "3-5" jumps to stage 2, level 4.
    Player().JumpLevel(stage - 1, level - 1);
    // Sent after the jump, so that listeners read the new stage.
    EventManager::Instance().TriggerEvent(EventName::UI_STAGE_CHANGE);
}

void ZCheatDialog::AddProps()
{
    for (const PropType kind : {PropType::Hammer, PropType::Bomb, PropType::Undo, PropType::Boost, PropType::Rocket})
    {
        // An amount of 0 empties each of the five stocks instead of adding to it.
        if (m_AddPropNum != 0)
            Player().AddProp(kind, m_AddPropNum, ResourceType::Cheat, AnalyticPropCart::PropBtn);
        else
            Player().SetPropNum(kind, 0);
    }
}

void ZCheatDialog::CycleDefaultBoost()
{
    // Steps to the next value and wraps at the end: with three values, 2 gives 3, and 3 % 3 is 0.
    // This needs an enum that runs from 0 without gaps.
    const size_t next = static_cast<size_t>(GameDefine::DefaultBoostPropType()) + 1;
    GameDefine::SetDefaultBoostPropType(static_cast<BoostPropType>(next % EnumValues<BoostPropType>().size()));
    ShowDefaultBoost();
}

void ZCheatDialog::ShowDefaultBoost()
{
    m_DefaultBoostText->SetText(Format("Boost: {0}", GameDefine::DefaultBoostPropType()));
}

void ZCheatDialog::OnClickRussianBtn()
{
    SwitchLanguage(LanguageType::Russian);
}

void ZCheatDialog::OnClickSpanishBtn()
{
    SwitchLanguage(LanguageType::Spanish);
}

void ZCheatDialog::SwitchLanguage(LanguageType type)
{
    // All the language buttons end here, so each switch is reported with the language's name and
    // closes the dialog.
    LanguageController::Instance().SwitchLanguage(type);
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::SwitchLanguage, "param", EnumName(type));
    CloseSelf();
}
