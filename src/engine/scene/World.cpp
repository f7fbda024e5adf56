/*
 * Keeps the node tree, swaps scenes in it and calls the hooks of live components. LoadScene only
 * checks the layout and leaves a request, which ActivateLoadedScene carries out later. Components
 * sit in m_Live at their own m_LiveIndex; one that leaves turns its slot to null, so that a pass
 * under way keeps its indices, and RunDestruction closes the gaps at its end. Focus and pause are
 * lists of named sources, announced only when a list fills or empties.
 */
#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/layout/LayoutLibrary.h"

namespace
{
constexpr Vec2Int DefaultScreenSize{540, 960};

std::string ScenePath(std::string_view name)
{
    return "Scenes/" + std::string(name);
}

// Adds or removes a source, and says whether the list went from empty to not empty or back.
bool UpdateSources(std::vector<std::string>& sources, std::string_view source, bool isListed)
{
    const bool wasEmpty = sources.empty();
    std::erase(sources, source);
    if (isListed)
        sources.emplace_back(source);
    // With two pausers, adding the first gives true and the second false; removing one gives false
    // and the other true.
    return wasEmpty != sources.empty();
}
} // namespace

World& World::Instance()
{
    return Global<World>();
}

World::World() : m_Root(new Node(""))
{
    m_Root->m_IsActive = true;
    SetScreenSize(DefaultScreenSize);
    StartEmptyScene("");
}

World::~World()
{
    // The nodes go after this body; with -1 their components no longer claim a slot in m_Live.
    for (Component* component : m_Live)
        if (component)
            component->m_LiveIndex = -1;
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string_view name)
{
    auto load = std::make_shared<SceneLoad>();
    load->m_Name = name;
    // Read now, so that a layout which cannot be built fails before the current scene is thrown away. The library
    // keeps it for the activation.
    if (!Global<LayoutLibrary>().Load(ScenePath(name)))
    {
        load->m_IsDone = true;
        load->m_HasFailed = true;
        return load;
    }
    // Replaces a load that is still waiting, whose IsDone() then stays false.
    m_Load = load;
    return load;
}

void World::SetScreenSize(Vec2Int pixels)
{
    if (pixels == m_ScreenSize || pixels.x <= 0 || pixels.y <= 0)
        return;
    m_ScreenSize = pixels;
    const Vec2 screen{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    // The smaller ratio keeps both sides at the reference or above: 1080 by 1080 pixels give
    // min(1, 0.5625), and so a canvas of 1920 by 1920.
    m_Root->SetSizeDelta(screen / std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y));
    m_ScreenChanged.Raise();
}

Vec2 World::ScreenToCanvas(Vec2 pixels) const
{
    return pixels / PixelsPerUnit() - CanvasSize() / 2;
}

Vec2 World::CanvasToScreen(Vec2 point) const
{
    return (point + CanvasSize() / 2) * PixelsPerUnit();
}

template <class Visit>
void World::ForEachLive(Visit visit)
{
    // Those that become live meanwhile are not visited.
    for (size_t i = 0, count = m_Live.size(); i < count; ++i)
        if (Component* component = m_Live[i])
            visit(*component);
}

void World::SetFocus(std::string_view source, bool hasFocus)
{
    // A source is listed while it lacks focus, hence the negation. The list empties only on a gain
    // and fills only on a loss, so hasFocus is also the overall state.
    if (!UpdateSources(m_FocusThieves, source, !hasFocus))
        return;
    m_FocusChanged.Raise(hasFocus);
    ForEachLive([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::SetPaused(std::string_view source, bool isPaused)
{
    if (!UpdateSources(m_Pausers, source, isPaused))
        return;
    m_PauseChanged.Raise(isPaused);
    ForEachLive([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::ActivateLoadedScene()
{
    if (!m_Load || !m_Load->m_IsAllowed)
        return;
    // Taken out first, so that a LoadScene() called by the hooks below is kept for a later pass.
    const std::shared_ptr<SceneLoad> load = std::exchange(m_Load, nullptr);

    m_Scene->Dispose();
    delete m_Scene;
    StartEmptyScene(load->m_Name);
    Instantiate(ScenePath(load->m_Name), m_Scene);

    load->m_IsDone = true;
    m_SceneChanged.Raise();
}

void World::RunFirstFrameHooks()
{
    // The list grows while hooks bring more components to life.
    for (size_t i = 0; i < m_AwaitingFirstFrame.size(); ++i)
    {
        Component* component = m_AwaitingFirstFrame[i];
        // A component that went live twice before this pass is listed twice, and the flag lets
        // only one entry run. One that has left is skipped; AddLive lists it again when it
        // returns.
        if (component && component->m_IsLive && !std::exchange(component->m_HadFirstFrame, true))
            component->OnFirstFrame();
    }
    m_AwaitingFirstFrame.clear();
}

void World::RunUpdates()
{
    // A component that went live after RunFirstFrameHooks waits for the next frame.
    ForEachLive([](Component& component) {
        if (component.m_HadFirstFrame)
            component.OnUpdate();
    });
}

void World::RunLateUpdates()
{
    ForEachLive([](Component& component) {
        if (component.m_HadFirstFrame)
            component.OnLateUpdate();
    });
}

void World::RunDestruction()
{
    // Repeated, because disposing of one batch may doom more.
    while (!m_DoomedComponents.empty() || !m_DoomedNodes.empty())
    {
        for (const Ref<Component>& doomed : std::exchange(m_DoomedComponents, {}))
            if (doomed)
                DestroyNow(*doomed);
        for (const Ref<Node>& doomed : std::exchange(m_DoomedNodes, {}))
        {
            if (!doomed)
                continue;
            doomed->Dispose();
            delete doomed.Get();
        }
    }
    CompactLive();
}

void World::Clear()
{
    m_Load.reset();
    // The scene goes first, since its last hooks still call on the persistent managers.
    while (m_Scene->ChildCount() > 0 || m_Root->ChildCount() > 1)
    {
        // With the scene in front, the root's last child is a persistent node once the scene is
        // empty.
        m_Scene->SetAsFirstSibling();
        (m_Scene->ChildCount() > 0 ? m_Scene->Children() : m_Root->Children()).back()->DestroyNode();
        RunDestruction();
    }
}

void World::AddLive(Component& component)
{
    component.m_LiveIndex = static_cast<int>(m_Live.size());
    m_Live.push_back(&component);
    if (!component.m_HadFirstFrame)
        m_AwaitingFirstFrame.emplace_back(component);
}

void World::RemoveLive(Component& component)
{
    m_Live[std::exchange(component.m_LiveIndex, -1)] = nullptr;
}

void World::CompactLive()
{
    if (std::erase(m_Live, nullptr) == 0)
        return;
    for (size_t i = 0; i < m_Live.size(); ++i)
        m_Live[i]->m_LiveIndex = static_cast<int>(i);
}

void World::DestroyNow(Component& component)
{
    component.Dispose();
    component.Expire();
    std::erase_if(component.GetNode().m_Components, [&](const auto& each) { return each.get() == &component; });
}

void World::StartEmptyScene(std::string_view name)
{
    m_Scene = &m_Root->AddChild(name);
    m_Scene->Stretch();
    m_Scene->SetAsFirstSibling();
}
