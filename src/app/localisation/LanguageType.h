/*
 * Lists the selectable languages, whose enumerator names LanguageController also uses for lookup.
 */
#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(LanguageType, English, Japanese, Korean, German, France, ChineseSimplified, ChineseTraditional, Russian,
           Spanish, Portuguese, Italian, Indonesian, Thai, Turkish, Vietnamese, Malay, Arabic, Hebrew);
