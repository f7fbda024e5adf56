#include "app/core/SceneController.h"

#include "app/ui/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace
{
constexpr int DragThresholdsInScreenHeight = 50;

void FitDragThreshold()
{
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
    if (std::exchange(m_IsLoading, true))
        return nullptr;

    World& world = World::Instance();
    world.m_SceneChanged.Connect(this, [=, this] {
        World::Instance().m_SceneChanged.Disconnect(this);
        StartRoutine(EnterScene(scene, completeAction, frameAction));
    });
    return world.LoadScene(EnumName(scene));
}

Routine SceneController::EnterScene(GameScene scene, Callback<void()> completeAction, Callback<void()> frameAction)
{
    m_LastScene = std::exchange(m_CurrentScene, scene);
    completeAction();
    UIManager::Instance().SceneChanged();
    FitDragThreshold();

    co_await EndOfFrame();
    frameAction();
    m_IsLoading = false;
}
