#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// A scene on its way in. It replaces the current one at the start of a later frame, once activation is allowed.
class SceneLoad
{
public:
    void AllowActivation(bool isAllowed) { m_IsAllowed = isAllowed; }
    bool IsDone() const { return m_IsDone; }
    // Done at once: the layout cannot be built, and the current scene goes on.
    bool HasFailed() const { return m_HasFailed; }

private:
    friend class World;

    std::string m_Name;
    bool m_IsAllowed = true;
    bool m_IsDone = false;
    bool m_HasFailed = false;
};

// The tree of all nodes: a root the size of the canvas, which holds the current scene and the persistent nodes.
class World
{
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    static World& Instance();

    World();
    ~World();

    Node& Root() const { return *m_Root; }
    // The top node of the current scene; an empty one before the first is loaded.
    Node& Scene() const { return *m_Scene; }
    const std::string& SceneName() const { return m_Scene->Name(); }
    // Starts loading the layout "Scenes/<name>". One that cannot be built is a content error and fails here, which
    // leaves the current scene and any load on its way alone.
    std::shared_ptr<SceneLoad> LoadScene(std::string_view name);

    // The game area in pixels. The canvas has its shape, and is at least the reference size both ways.
    Vec2Int ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Vec2Int pixels);
    Vec2 CanvasSize() const { return m_Root->Size(); }
    float PixelsPerUnit() const { return m_ScreenSize.y / CanvasSize().y; }
    // Screen points are pixels from the bottom left of the game area; canvas points are units from its centre.
    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 point) const;

    // Tell every live component, if that is a change. The window and a full-screen ad can each hold the game paused
    // or take its focus, so each says so under its own name.
    void SetFocus(std::string_view source, bool hasFocus);
    void SetPaused(std::string_view source, bool isPaused);
    bool HasFocus() const { return m_FocusThieves.empty(); }
    bool IsPaused() const { return !m_Pausers.empty(); }

    // The passes of a frame, in their order; see host/Frame.h.
    void ActivateLoadedScene();
    void RunFirstFrameHooks();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    // Destroys every node now, running its hooks.
    void Clear();

    Signal<> m_ScreenChanged;
    Signal<> m_SceneChanged;
    // For listeners that are not components; raised before those are told.
    Signal<bool> m_FocusChanged;
    Signal<bool> m_PauseChanged;

private:
    friend class Component;
    friend class Node;
    friend class SceneObject;

    void AddLive(Component& component);
    void RemoveLive(Component& component);
    void CompactLive();
    template <class Visit>
    void ForEachLive(Visit visit);
    static void DestroyNow(Component& component);
    void StartEmptyScene(std::string_view name);

    // In the order they became live, with gaps where one has left.
    std::vector<Component*> m_Live;
    std::vector<Ref<Component>> m_AwaitingFirstFrame;
    std::vector<Ref<Node>> m_DoomedNodes;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::shared_ptr<SceneLoad> m_Load;
    std::vector<std::string> m_FocusThieves;
    std::vector<std::string> m_Pausers;
    Vec2Int m_ScreenSize;
    Node* m_Scene = nullptr;
    std::unique_ptr<Node> m_Root;
};
