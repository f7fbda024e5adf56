#pragma once

#include "app/core/MonoSingleton.h"
#include "app/definitions/UIPath.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/UIBase.h"

#include <map>

class MessagePanel;
class Text;
class TextClonePanel;

// The layer above the scenes: it opens and closes dialogs by the path of their layout, and shows the toast.
class UIManager : public MonoSingleton<UIManager>
{
public:
    // A dialog that is open already only becomes the latest. Gives the dialog, or null if it is not open afterwards.
    UIBase* ShowUI(std::string_view path, const AnyList& parameters = {});
    UIBase* GetUI(std::string_view path) const;
    template <class Dialog>
    Dialog* GetUI(std::string_view path) const
    {
        return dynamic_cast<Dialog*>(GetUI(path));
    }

    // A dialog counts as closed from here on, though its animation is still to come.
    void CloseUI(UIBase* dialog);
    void CloseUI(UIBase& dialog) { CloseUI(&dialog); }
    void CloseUI(std::string_view path) { CloseUI(GetUI(path)); }
    // Destroys the open dialogs, without their closing animations and hooks.
    void CloseAllUI();

    UIBase* GetLastOpenUI() const;
    bool IsOpenDailogOrPanel() const { return !m_UIList.empty(); }
    // The latest first.
    const std::vector<std::string>& OpenPaths() const { return m_UIList; }

    void ShowMessage(LanguageKey key);
    void ShowMessage(std::string_view message, bool fixArabic = false);

    void SceneChanged();

    Text& CloneText(const Text& label, const std::string& key);
    void RemoveText(const std::string& key);

protected:
    void OnInit() override;

private:
    UIBase* Create(std::string_view path);
    void MoveToFront(const std::string& path);

    Ref<MessagePanel> m_MessagePanel;
    Ref<TextClonePanel> m_TextClonePanel;
    std::map<std::string, Ref<UIBase>, std::less<>> m_UIDict;
    std::vector<std::string> m_UIList;
};
