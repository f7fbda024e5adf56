/*
 * Switches scenes one at a time. LoadScene starts the load and waits for the world's scene change,
 * upon which EnterScene updates the current scene, the UI and the drag threshold.
 */
#include "app/core/SceneController.h"

#include "app/ui/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace
{
constexpr int DragThresholdsInScreenHeight = 50;

void FitDragThreshold()
{
    // A fiftieth of the height: 20 pixels on a screen 1000 high.
    Pointer::SetDragThreshold(static_cast<float>(World::Instance().ScreenSize().y / DragThresholdsInScreenHeight));
}
} // namespace

void SceneController::OnInit()
{
    World::Instance().m_ScreenChanged.Connect(this, FitDragThreshold);
}

std::shared_ptr<SceneLoad> SceneController::LoadScene(GameScene scene, Callback<void()> completeAction,
                                                      Callback<void()> frameAction)
{
    if (m_IsLoading)
        return nullptr;

    World& world = World::Instance();
    std::shared_ptr<SceneLoad> load = world.LoadScene(EnumName(scene));
    if (load->HasFailed())
        return load;

    // Set after the failure check, so a failed load does not block the next one.
    m_IsLoading = true;
    world.m_SceneChanged.Connect(this, [=, this] {
        // Each load connects anew, so the handler must run once.
        World::Instance().m_SceneChanged.Disconnect(this);
        StartRoutine(EnterScene(scene, completeAction, frameAction));
    });
    return load;
}

Routine SceneController::EnterScene(GameScene scene, Callback<void()> completeAction, Callback<void()> frameAction)
{
    m_LastScene = std::exchange(m_CurrentScene, scene);
    completeAction();
    UIManager::Instance().SceneChanged();
    FitDragThreshold();

    co_await EndOfFrame();
    frameAction();
    // Cleared last: a LoadScene call from either action still returns null.
    m_IsLoading = false;
}
