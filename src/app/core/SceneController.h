#pragma once

#include "app/core/MonoSingleton.h"
#include "app/definitions/GameEnums.h"

class SceneLoad;

// The one way from scene to scene. Nothing is passed along: the next scene reads the player's state.
class SceneController : public MonoSingleton<SceneController>
{
public:
    // Null, and nothing happens, while a load is running. A scene that cannot be loaded gives a failed load, and the
    // current one stays. `completeAction` runs when the scene has become the current one, `frameAction` at the end of
    // that frame.
    std::shared_ptr<SceneLoad> LoadScene(GameScene scene, Callback<void()> completeAction = {},
                                         Callback<void()> frameAction = {});

    bool IsLoading() const { return m_IsLoading; }
    GameScene CurrentScene() const { return m_CurrentScene; }
    GameScene LastScene() const { return m_LastScene; }

protected:
    void OnInit() override;

private:
    Routine EnterScene(GameScene scene, Callback<void()> completeAction, Callback<void()> frameAction);

    bool m_IsLoading = false;
    GameScene m_CurrentScene = GameScene::Home;
    GameScene m_LastScene = GameScene::Home;
};
