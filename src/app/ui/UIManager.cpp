/*
 * Opens dialogs by layout path and keeps two records in step: a map from path to dialog, and a
 * list of the same paths with the latest first. Opening enters the dialog in both before showing
 * it, so that one which closes itself while being shown is found missing afterwards. Closing takes
 * it out of both first and leaves the dialog to animate. Events report a shown dialog and the
 * moment when none is left.
 */
#include "app/ui/UIManager.h"

#include "app/core/EventManager.h"
#include "app/localisation/LanguageController.h"
#include "app/localisation/TextClonePanel.h"
#include "app/ui/MessagePanel.h"
#include "app/ui/ScreenAdapter.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

void UIManager::OnInit()
{
    SetSorting(SortingLayer::Dialog);
    AddComponent<ScreenAdapter>().AutoSetAdapt();
    m_MessagePanel = Instantiate<MessagePanel>(UIPath::MessagePanel, this);
    if (m_MessagePanel)
        m_MessagePanel->Hide();
    m_TextClonePanel = Instantiate<TextClonePanel>(TextClonePanel::LayoutPath, this);
}

UIBase* UIManager::ShowUI(std::string_view path, const AnyList& parameters)
{
    // A copy, since the caller's text may be an entry of the list.
    const std::string key(path);
    UIBase* dialog = GetUI(key);
    if (!dialog)
    {
        dialog = Create(key);
        if (!dialog)
            return nullptr;
        m_UIDict[key] = dialog;
        MoveToFront(key);
        dialog->Show(key, parameters);
        // Showing may also have replaced it with another dialog at the same path, so the pointers
        // are compared.
        if (GetUI(key) != dialog)
            return nullptr;
    }
    // If showing A opened B, the list is B, A here and becomes A, B.
    MoveToFront(key);
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_EXIST_SHOW_DIALOG);
    return dialog;
}

UIBase* UIManager::Create(std::string_view path)
{
    Node* node = Instantiate(path, this);
    UIBase* dialog = node ? node->GetComponent<UIBase>() : nullptr;
    if (node && !dialog)
    {
        Log::ContentError(path, "its root has no dialog class");
        node->DestroyNode();
    }
    return dialog;
}

void UIManager::MoveToFront(const std::string& path)
{
    std::erase(m_UIList, path);
    m_UIList.insert(m_UIList.begin(), path);
}

UIBase* UIManager::GetUI(std::string_view path) const
{
    const auto found = m_UIDict.find(path);
    return found != m_UIDict.end() ? found->second.Get() : nullptr;
}

UIBase* UIManager::GetLastOpenUI() const
{
    return m_UIList.empty() ? nullptr : GetUI(m_UIList.front());
}

void UIManager::CloseUI(UIBase* dialog)
{
    // A closing dialog has left the records already, and its path may belong to a newer one that
    // must stay.
    if (!dialog || dialog->IsClosing() || dialog->IsDestroying())
        return;
    m_UIDict.erase(dialog->PanelPath());
    std::erase(m_UIList, dialog->PanelPath());
    if (m_UIList.empty())
    {
        // A dialog may open while the last one is still animating, so the list is checked again at
        // the end.
        dialog->OnCloseOverEvent.Connect(this, [this] {
            if (m_UIList.empty())
                EventManager::Instance().TriggerEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG);
        });
    }
    dialog->Close();
}

void UIManager::CloseAllUI()
{
    // The map is emptied before the loop, so code run by a destruction cannot change what is
    // iterated.
    for (const auto& [path, dialog] : std::exchange(m_UIDict, {}))
        if (dialog)
            dialog->DestroyNode();
    if (!std::exchange(m_UIList, {}).empty())
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG);
}

void UIManager::ShowMessage(LanguageKey key)
{
    ShowMessage(LanguageController::Instance().GetTranslate(key), true);
}

void UIManager::ShowMessage(std::string_view message, bool fixArabic)
{
    if (m_MessagePanel)
        m_MessagePanel->Show(message, fixArabic);
}

void UIManager::SceneChanged()
{
    GetComponent<ScreenAdapter>()->AutoSetAdapt();
}

Text& UIManager::CloneText(const Text& label, const std::string& key)
{
    return m_TextClonePanel->CloneText(label, key);
}

void UIManager::RemoveText(const std::string& key)
{
    m_TextClonePanel->RemoveText(key);
}
