#pragma once

#include "engine/core/Enum.h"

// The terms that code picks, each named by its key in resources/translations/en.json. None means no text.
// A fixed caption needs no member: its layout says text="@key".
NAMED_ENUM(LanguageKey, None, ad_free_privilege_price, advance_offer, beginner_offer, bluebell_season, bomb,
           bomb_guide_title, boost, booster_box, chance_to_get, claim, contains, cross_rocket, day,
           extra_reward_message, fail_dream_tip, fail_number_dream_tip, finish, fly_bomb, free, gift_1, gift_2, gift_3,
           guide_collect_all_message, guide_collect_all_title, guide_diagonal_near_message,
           guide_diagonal_near_message_1, guide_diagonal_near_title, guide_diagonal_near_title_1, guide_grass_bat,
           guide_line_end_start_message, guide_line_end_start_title, guide_same_near_message, guide_same_near_title,
           guide_slime, guide_start_end_message, guide_step_1, guide_step_2, guide_step_3, guide_step_4, guide_step_5,
           guide_ten_near_message, guide_ten_near_title, hammer, hammer_guide_title, hint_off, hint_on, intro_butterfly,
           intro_elf, intro_flip_floor, intro_flower, intro_frog_pond, intro_ghost, intro_grass, intro_grass_slime,
           intro_ice_elf, intro_ice_slime, intro_leaf, intro_lotus_pond, intro_magic_needle, intro_mine_wall,
           intro_number, intro_slime, level_1, lost_message, magic_brask, master_offer, max_level, mode_hero,
           mode_normal, music_off, music_on, name_invalid_characters, name_length, name_not_empty, next_stage,
           not_enough_coins, number_carnival_double, number_carnival_info, number_carnival_lose, paper_plane, replacer,
           revive, revive_message, rocket, rush_rank, season, sound_off, sound_on, special_offer, stage_1,
           stage_cleared, start_boost, start_boost_free, subscription_message, super_offer, swipe_off, swipe_on,
           tap_to_claim, tap_to_continue, tap_to_start, tips_grass, today, try_free, ultimate_offer, undo,
           unlimited_enabled, unlock_level_1, unlock_level_2, unlock_normal_stage, vibration_off, vibration_on,
           video_load_fail, video_prop_title_elf, video_prop_title_num, video_prop_title_slime, weekend_offer,
           you_lost);
