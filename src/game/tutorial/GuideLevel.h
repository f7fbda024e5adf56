#pragma once

#include "app/localisation/LanguageKey.h"
#include "game/tutorial/GuideHistory.h"
#include "puzzle/model/PairRules.h"

// What a step of the tutorial does beside showing its text.
enum class GuideFunc
{
    // A hand points at the pairs to take.
    None,
    Undo,
    // No pairs: the text explains their counter.
    HintTip,
    Complete,
};

struct GuideStep
{
    int m_Index = 0;
    LanguageKey m_MessageKey = LanguageKey::None;
    // Praise for a finished step. The built-in steps have none, and nothing shows it.
    std::string m_DoneEncourage;
    // The pairs to take.
    int m_TargetNum = 0;
    GuideFunc m_GuideFunc = GuideFunc::None;
    // What counts as a pair during the step.
    LinkType m_LinkType = LinkType::None;
    MergeType m_MergeType = MergeType::Freedom;
};

// The tutorial's board, and the steps that clear it.
struct GuideLevel
{
    GuideLevel();

    int m_Index = 0;
    GuideHistory m_History;
    std::vector<GuideStep> m_GuideStepList;
};
