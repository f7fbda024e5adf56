#include "services/game/ServiceView.h"

#include "engine/core/Paths.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace
{
constexpr float StartScale = 0.8f;
constexpr float PopSeconds = 0.25f;
constexpr float FadeSeconds = 0.15f;
} // namespace

Node* ServiceView::OpenLayout(std::string_view layout)
{
    const Node& root = World::Instance().Root();
    const bool isShowing = std::ranges::count(root.Children(), Paths::FileName(layout), &Node::Name) > 0;
    return isShowing ? nullptr : Instantiate(layout, &root);
}

void ServiceView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Window, m_CloseBtn);
}

void ServiceView::OnCreate()
{
    SetSorting(SortingLayer::Overlay);
    m_CloseBtn->GetOrAddComponent<Button>().OnClick(this, [this] { Close(); });

    SetAlpha(0);
    m_Window->SetScale(StartScale);
    Animate().Append(m_Window->ScaleTo(1, PopSeconds).Ease(Ease::OutBack)).Join(FadeTo(1, FadeSeconds));
}

void ServiceView::Close()
{
    SetInteractable(false);
    KillTweens();
    FadeTo(0, FadeSeconds).Then([this] {
        DestroyNode();
        m_Closed.Raise();
    });
}
