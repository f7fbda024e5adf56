/*
 * Fills the carnival introduction from a single data struct: the lucky digit's picture, a sentence
 * naming the level's Num and the digit in its own colour, and the progress bar.
 */
#include "events/collection_offers/views/carnival/NumberCarnivalDialogUI.h"

#include "app/localisation/LanguageKey.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/collection_offers/views/carnival/CarnivalBar.h"
#include "events/collection_offers/views/carnival/LuckyDigit.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"

#include <algorithm>

REGISTER_COMPONENT(NumberCarnivalDialogUI);

namespace
{
constexpr const char* NumberColorArr[] = {"#F9547E", "#36DDD7", "#0AC2EE", "#FF67B9", "#9BDB5F",
                                          "#76FFC0", "#E765FC", "#FECE3C", "#FF7748"};

std::string Coloured(int digit)
{
    // The clamp keeps the index within the nine colours: 1 takes the first and 9 the last. A 0,
    // the struct's default, borrows the colour of 1 but is still printed as 0.
    return Format("<color={0}>{1}</color>", NumberColorArr[std::clamp(digit, 1, 9) - 1], digit);
}
} // namespace

void NumberCarnivalDialogUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_ImgBigNum, m_TxtInfo, m_Bar);
}

void NumberCarnivalDialogUI::OnShow(const NumberCarnivalDialogData& data)
{
    m_ImgBigNum->SetSprite(LuckyDigit::SpriteOf(data.Number));
    m_TxtInfo->SetTerm(LanguageKey::number_carnival_info, NumberCarnivalConfig::GetLevelData(data.CurLevel).Num,
                       Coloured(data.Number));
    m_Bar->Show(data);
}
