/*
 * Supplies the fixed numbers of the tutorial's board and the five steps played on it.
 */
#include "game/tutorial/GuideLevel.h"

namespace
{
std::vector<LineData> Lines()
{
    using Numbers = std::vector<int>;
    return {
        LineData(0, Numbers{6, 3, 2, 9, 3, 2, 7, 0, 0}),
        LineData(1, Numbers{4, 2, 1, 5, 6, 4, 1, 5, 9}),
        LineData(2, Numbers{9, 5, 0, 0, 5, 8, 1, 3, 0}),
    };
}

std::vector<GuideStep> Steps()
{
    // The first field must equal the place in the list, because GoNextStep uses it to find the
    // next step. The targets make 11 pairs, matching the 22 nonzero numbers above.
    return {
        {0, LanguageKey::guide_step_1, {}, 6, GuideFunc::None, LinkType::NearFreedom},
        {1, LanguageKey::guide_step_2, {}, 2, GuideFunc::None, LinkType::LinkFreedom},
        {2, LanguageKey::guide_step_3, {}, 1, GuideFunc::None, LinkType::BridgeStepLine},
        {3, LanguageKey::guide_step_4, {}, 0, GuideFunc::HintTip, LinkType::Freedom},
        {4, LanguageKey::guide_step_5, {}, 2, GuideFunc::None, LinkType::Freedom},
    };
}
} // namespace

GuideLevel::GuideLevel() : m_History(Lines()), m_GuideStepList(Steps()) {}
