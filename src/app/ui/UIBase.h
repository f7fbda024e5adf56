#pragma once

#include "app/core/AnyValue.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

NAMED_ENUM(WindowEscapeType, None, Close);
NAMED_ENUM(PanelShowType, None, InOutBack, Largen, Spread, Fade);
NAMED_ENUM(UIType, Dialog, Panel);

// The base of every dialog and panel. UIManager makes one from its layout, and it is destroyed when it has closed.
class UIBase : public Component
{
public:
    // The path it was opened with.
    const std::string& PanelPath() const { return m_PanelPath; }
    bool IsOpening() const { return m_Opening.IsActive(); }
    // From the start of its closing on. It then swallows taps, and cannot be closed again.
    bool IsClosing() const { return m_IsClosing; }
    // Short for UIManager::CloseUI of this dialog.
    void CloseSelf();
    // With None it closes without animation.
    void SetShowType(PanelShowType type) { ShowType = type; }

    // Each is raised once, at the end of the opening and of the closing.
    Signal<> OnShowOverEvent;
    Signal<> OnCloseOverEvent;

protected:
    void Bind(Fields& fields) override;

    // Before anything is visible. The dialog may close itself here.
    virtual void OnShow(const AnyList& /*parameters*/) {}
    virtual void OnShowOver() {}
    // The closing of its ShowType, unless a dialog has its own.
    virtual Sequence AnimateClosing();
    // May add to the closing animation. A dialog without m_Content or a ShowType has none, and is not asked.
    virtual void OnClose(Sequence /*sequence*/) {}
    virtual void OnCloseOver() {}

    // The part that is animated. It is bound here, so subclasses leave it out.
    Ref<Node> m_Content;
    PanelShowType ShowType = PanelShowType::None;
    WindowEscapeType EscapeType = WindowEscapeType::None;
    UIType UiType = UIType::Dialog;

private:
    friend class UIManager;

    void Show(std::string_view path, const AnyList& parameters);
    void Close();
    void DoShow();
    void DoClose();

    bool IsAnimated() const { return m_Content && ShowType != PanelShowType::None; }
    Sequence AnimateOpening();

    std::string m_PanelPath;
    bool m_HasAppeared = false;
    bool m_IsClosing = false;
    Tween m_Opening;
};
