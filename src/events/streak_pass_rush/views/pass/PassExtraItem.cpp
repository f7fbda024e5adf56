/*
 * Ties the base cell to the premium side of its row and redraws state and message from the player
 * data.
 */
#include "events/streak_pass_rush/views/pass/PassExtraItem.h"

#include "app/definitions/GameDefine.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/RemindMark.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(PassExtraItem);

void PassExtraItem::Bind(Fields& fields)
{
    PassRewardCell::Bind(fields);
    BIND(fields, m_MessageText);
}

void PassExtraItem::Init(const TenPassInfo& row, PassCellActions actions)
{
    SetReward(row, true, std::move(actions));
    UpdateUI();
}

void PassExtraItem::UpdateUI()
{
    ShowState(State());
    m_MessageText->SetTerm(LanguageKey::extra_reward_message, GameDefine::TenPassLevelUpExp,
                           PlayerDataModule::Instance().GetPassExtraNum());
}

void PassExtraItem::OnTap()
{
    // An Awarded cell previews too, unlike in TenPassItem. A claim hides the mark at once;
    // UpdateUI, run after the last reward has popped, shows it again if the state is still
    // Unlocked.
    if (State() != PassRewardState::Unlocked)
        Preview();
    else if (Claim([this] { UpdateUI(); }))
        m_UnlockedMark->Hide();
}
