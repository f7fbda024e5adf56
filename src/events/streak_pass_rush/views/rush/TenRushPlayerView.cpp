/*
 * Copies one leaderboard row into a photo, name, score and, where the layout has one, a rank
 * label; passing null hides the whole view.
 */
#include "events/streak_pass_rush/views/rush/TenRushPlayerView.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/common/AssetManager.h"
#include "events/streak_pass_rush/rules/LeadBoardData.h"

REGISTER_COMPONENT(TenRushPlayerView);

void TenRushPlayerView::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Photo, m_NameText, m_ScoreText);
    // Layouts without this label still bind, so m_RankText has to be tested before use.
    fields.Optional("m_RankText", m_RankText);
}

void TenRushPlayerView::Show(const LeadBoardData* row)
{
    SetActive(row != nullptr);
    if (!row)
        return;
    m_Photo->SetSprite(AssetManager::Instance().GetPlayerPhotoSprite(row->photo));
    m_NameText->SetText(row->name);
    m_ScoreText->SetNumber(row->score);
    if (m_RankText)
        m_RankText->SetText(Format("#{0}.", row->rank));
}
