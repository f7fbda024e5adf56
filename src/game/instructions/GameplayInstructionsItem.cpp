/*
 * Fills one entry of the instructions list from a fixed table that pairs a goal with a name and a
 * description term. SetUI looks the goal up, takes icon, title and text from the row it found, and
 * then makes the entry visible.
 */
#include "game/instructions/GameplayInstructionsItem.h"

#include "app/localisation/LanguageKey.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/goals/GoalIcons.h"

#include <algorithm>

REGISTER_COMPONENT(GameplayInstructionsItem);

namespace
{
struct Instruction
{
    GoalType m_Goal;
    // The same in every language.
    std::string_view m_Name;
    LanguageKey m_Description;
};

// The first row is also the fallback for a goal without a row, so Grass must stay in front. The
// order of the others does not matter, as rows are found by goal.
constexpr Instruction Instructions[] = {
    {GoalType::Grass, "Grass", LanguageKey::intro_grass},
    {GoalType::SlimeY, "Slime", LanguageKey::intro_slime},
    {GoalType::Elf, "Elf", LanguageKey::intro_elf},
    {GoalType::SlimeG, "Grass Slime", LanguageKey::intro_grass_slime},
    {GoalType::SlimeB, "Ice Slime", LanguageKey::intro_ice_slime},
    {GoalType::ElfIce, "Ice Elf", LanguageKey::intro_ice_elf},
    {GoalType::ElfGhost, "Ghost", LanguageKey::intro_ghost},
    {GoalType::FlowerPot, "Flower", LanguageKey::intro_flower},
    {GoalType::FrogPond, "Frog Pond", LanguageKey::intro_frog_pond},
    {GoalType::LeafY, "Leaf", LanguageKey::intro_leaf},
    {GoalType::Number, "Number", LanguageKey::intro_number},
    {GoalType::Bubble, "Mine wall", LanguageKey::intro_mine_wall},
    {GoalType::Pond, "Lotus Pond", LanguageKey::intro_lotus_pond},
    {GoalType::ReverseFloor, "Flip Floor", LanguageKey::intro_flip_floor},
    {GoalType::Butterfly, "Butterfly", LanguageKey::intro_butterfly},
    {GoalType::DirectionIce, "Magic Needle", LanguageKey::intro_magic_needle},
};
} // namespace

void GameplayInstructionsItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Icon, m_Title, m_SubText);
}

void GameplayInstructionsItem::SetUI(GoalType goalType)
{
    const auto found = std::ranges::find(Instructions, goalType, &Instruction::m_Goal);
    const Instruction& instruction = found == std::end(Instructions) ? Instructions[0] : *found;
    // Taken from the row, not from goalType, so that the picture matches the text in the fallback
    // case too.
    m_Icon->SetSprite(GoalIcons::Of(instruction.m_Goal));
    // Set as plain capitals, such as GRASS SLIME, and not looked up as a term.
    m_Title->SetText(Strings::ToUpper(instruction.m_Name));
    m_SubText->SetTerm(instruction.m_Description);
    SetActive(true);
}
