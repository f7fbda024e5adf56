/*
 * Compares the translation file of each listed language with the English one, term by term. The
 * placeholders must match too, since the game fills them in by number.
 */
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "support/GlobalsTest.h"

#include <set>

namespace
{
Json Read(const std::string& file)
{
    return Json::Parse(Resources::ReadText(file).value_or("")).value_or(Json());
}

// A multiset ignores order but counts repeats: "{0} of {1}" matches "{1}: {0}", while a second {0}
// does not go unnoticed.
std::multiset<std::string> PlaceholdersOf(const std::string& text)
{
    std::multiset<std::string> placeholders;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        placeholders.insert(text.substr(open, text.find('}', open) - open + 1));
    return placeholders;
}

using Translations = GlobalsTest;
} // namespace

TEST_F(Translations, EveryLanguageHasEveryTermWithItsPlaceholders)
{
    const Json english = Read("translations/en.json");
    const Json languages = Read("languages.json");
    ASSERT_GT(languages.Size(), 1);
    for (const Json& language : languages.Items())
    {
        const std::string code = language["code"].AsString();
        const Json terms = Read("translations/" + code + ".json");
        // Equal sizes, together with the check of each English term below, rule out terms that
        // English lacks.
        EXPECT_EQ(terms.Size(), english.Size()) << code;
        for (const auto& [term, text] : english.Members())
        {
            EXPECT_TRUE(terms[term].IsString()) << code << ": " << term;
            EXPECT_EQ(PlaceholdersOf(terms[term].AsString()), PlaceholdersOf(text.AsString())) << code << ": " << term;
        }
    }
}
