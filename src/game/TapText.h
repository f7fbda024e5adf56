#pragma once

#include "app/localisation/LanguageKey.h"

class Text;

// Shows a term that invites a tap. In English, a desktop build says "Click" instead.
void ShowTapText(Text& label, LanguageKey key);
