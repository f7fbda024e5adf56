/*
 * Maps a goal type to the name of its picture and loads that from the goals folder.
 */
#include "game/goals/GoalIcons.h"

#include <string>

Sprite GoalIcons::Of(GoalType type)
{
    // In the order of GoalType.
    constexpr const char* Names[] = {"grass",      "bubble",        "pond",      "number",       "elf",    "elf_ice",
                                     "elf_ghost",  "slime_y",       "slime_g",   "slime_b",      "leaf_y", "butterfly",
                                     "flower_pot", "reverse_floor", "frog_pond", "direction_ice"};
    // Counted from Grass, so Grass is index 0 and loads "goals/grass". Reordering GoalType means
    // reordering Names.
    const int index = static_cast<int>(type) - static_cast<int>(GoalType::Grass);
    if (index < 0 || index >= static_cast<int>(std::size(Names)))
        return {};
    return Sprite::Load(std::string("goals/") + Names[index]);
}
