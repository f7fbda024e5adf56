/*
 * Wires a small menu that ends the level as won or lost, or gives way to the streak's debug
 * dialog. Both endings go through one helper and differ only in the state and the event they pass.
 */
#include "devtools/cheats/GameCheatDialog.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/UIPath.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameCheatDialog);

void GameCheatDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_CompleteBtn, m_FailureBtn, m_WinningStreakBtn);
}

void GameCheatDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_CompleteBtn->AddListener(this, [this] { EndLevel(GameState::Complete, EventName::ClickCheatCompleteBtn); });
    m_FailureBtn->AddListener(this, [this] { EndLevel(GameState::Failure, EventName::ClickCheatFailureBtn); });
    m_WinningStreakBtn->AddListener(this, [this] {
        UIManager::Instance().ShowUI(UIPath::WinningStreakDialogDebug);
        CloseSelf();
    });
}

void GameCheatDialog::EndLevel(GameState state, std::string_view eventName)
{
    // Set before the event goes out, so that a listener that asks for the state finds the level
    // already ended.
    GameManager::SetCurrentGameState(state);
    CloseSelf();
    EventManager::Instance().TriggerEvent(eventName);
}
