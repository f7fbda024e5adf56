/*
 * Runs the application object: it sets the frame rate, works out the build and device type, starts
 * the SDK and reports storage problems. The instance and the board's state live in a global
 * RunState instead of the component, so the static methods can be called without a manager.
 * OnCreate prepares what InitSDK reads, and OnFirstFrame then checks for a new day and signs in
 * for data sync.
 */
#include "app/core/GameManager.h"

#include "app/core/Utils.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/DataSyncManager.h"
#include "app/ui/UIManager.h"
#include "engine/core/Settings.h"
#include "engine/host/Application.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Store.h"
#include "engine/text/Localization.h"
#include "home/rules/RewardPropController.h"

REGISTER_COMPONENT(GameManager);

namespace
{
constexpr int FrameRate = 60;

struct RunState
{
    Ref<GameManager> m_Instance;
    GameState m_CurrentGameState = GameState::Ready;
};

// An odd last digit marks a test build: "1.0.3" is one, "1.0.4" is not. The empty check comes
// first because back() needs at least one character.
bool IsTestVersion(std::string_view version)
{
    return !version.empty() && std::string_view("13579").find(version.back()) != std::string_view::npos;
}
} // namespace

GameManager* GameManager::Instance()
{
    return Global<RunState>().m_Instance;
}

void GameManager::OnCreate()
{
    Global<RunState>().m_Instance = this;
    Application::Instance().m_WaitsForVSync = false;
    Application::Instance().m_TargetFrameRate = FrameRate;
    MakePersistent();

    // Test mode and the device flags must be set before InitSDK, which passes the first to the SDK
    // and whose config defaults depend on IsPad.
    GameDefine::SetIsTestMode(IsTestVersion(Settings::Text("version")));
    m_IsPC = Utils::IsPC();
    m_IsPad = Utils::IsPad();
    InitSDK();
}

void GameManager::OnFirstFrame()
{
    CheckCrossDay();
    DataSyncManager::Instance().Authenticate();
}

void GameManager::OnUpdate()
{
    if (const std::optional<StoreProblem> problem = Store::TakeProblem())
    {
        // Any problem other than damage is reported as a failed save.
        const char* term = problem == StoreProblem::Damaged ? "save_damaged" : "save_failed";
        UIManager::Instance().ShowMessage(Localization::Translate(term), true);
    }
}

GameState GameManager::CurrentGameState()
{
    return Global<RunState>().m_CurrentGameState;
}

void GameManager::SetCurrentGameState(GameState state)
{
    Global<RunState>().m_CurrentGameState = state;
}

bool GameManager::IsPC()
{
    return Instance() ? Instance()->m_IsPC : Utils::IsPC();
}

bool GameManager::IsPad()
{
    return Instance() ? Instance()->m_IsPad : Utils::IsPad();
}

// A waiting save keeps its time: after a call with 10 seconds, a call with 1 second changes
// nothing. Without a manager nothing is scheduled.
void GameManager::DelaySaveGame(float delay)
{
    GameManager* manager = Instance();
    if (manager && !manager->m_SyncDataCoroutine.IsRunning())
        manager->m_SyncDataCoroutine = manager->Invoke(delay, [] { DataSyncManager::Instance().SaveGame(false); });
}

void GameManager::ShowDailySignInDialog()
{
    if (!RewardPropController::Instance().IsTodaySigned())
        UIManager::Instance().ShowUI(UIPath::DailySignInDialog);
}
