/*
 * Opens a legal page when one of its words in the label is tapped. The tap position is turned into
 * a single word, which is then matched against fragments of the two link titles.
 */
#include "app/ui/TextController.h"

#include "app/definitions/InternationalizationDefine.h"
#include "app/ui/UITextUtilities.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "services/Browser.h"

REGISTER_COMPONENT(TextController);

namespace
{
bool ContainsAny(std::string_view word, std::initializer_list<std::string_view> parts)
{
    return std::ranges::any_of(parts, [word](std::string_view part) { return Strings::Contains(word, part); });
}

void OpenLink(const std::string& address)
{
    Log::Info("Opening link: " + address);
    Provided<Browser>().Open(address);
}
} // namespace

void TextController::OnFirstFrame()
{
    m_TextComp = GetComponent<Text>();
}

void TextController::OnPointerClick(const PointerEvent& event)
{
    // The label is looked up on the first frame; without one there is nothing to search.
    if (!m_TextComp)
        return;

    const std::string clicked = UITextUtilities::FindIntersectingWord(*m_TextComp, event.m_Position);
    Log::Info("Clicked Word: " + clicked);
    const std::string word = Strings::ToLower(clicked);
    // Each word of a title is listed, as a tap yields just one of them. Lower case and partial
    // matching let "Conditions" fit "condition". A word that fits neither list opens nothing.
    if (ContainsAny(word, {"terms", "&", "condition"}))
        OpenLink(InternationalizationDefine::TermsUrl());
    else if (ContainsAny(word, {"privacy", "policy"}))
        OpenLink(InternationalizationDefine::PrivacyUrl());
}
