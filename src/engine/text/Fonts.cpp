/*
 * Finds a face for each character and opens faces through Fontconfig. Choose tries candidate ids
 * in turn and asks Get for each; Get opens a missing face by turning its id into a family name and
 * taking the installed file nearest to bold. Prepare may load the font list ahead on a thread, and
 * Get waits for that before its first lookup. The future and the map of faces have no lock, so
 * Prepare, Get and Choose belong on one thread.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <future>
#include <map>

namespace
{
// The family name as Fontconfig knows it, and the thickening in ems that Font applies.
struct Family
{
    std::string m_Name;
    float m_ExtraWeight = 0;
};

struct OpenFonts
{
    std::map<FontId, std::unique_ptr<Font>> m_ById;
};

// Of the whole process, as the list is: it is read once, and the thread is awaited before the list is first used.
std::future<void>& ReadingTheList()
{
    static std::future<void> reading;
    return reading;
}

// The rounded faces are a little thin for the game's plump shapes, even in bold.
constexpr float RoundedExtraWeight = 0.025f;
constexpr float CyrillicExtraWeight = 0.05f;

// Ids past the named ones are computed: Arabic is script 2 in ICU, so its id is OtherScripts + 2.
// New named faces must therefore go before OtherScripts.
FontId OfScript(UScriptCode script)
{
    return static_cast<FontId>(static_cast<int>(FontId::OtherScripts) + script);
}

Family FamilyOf(FontId id)
{
    switch (id)
    {
    case FontId::Latin: return {"Quicksand", RoundedExtraWeight};
    case FontId::Cyrillic: return {"Comfortaa", CyrillicExtraWeight};
    case FontId::Sans: return {"Noto Sans"};
    case FontId::Japanese: return {"Noto Sans CJK JP"};
    case FontId::Korean: return {"Noto Sans CJK KR"};
    case FontId::SimplifiedChinese: return {"Noto Sans CJK SC"};
    case FontId::TraditionalChinese: return {"Noto Sans CJK TC"};
    case FontId::Symbols: return {"Noto Sans Symbols"};
    case FontId::MoreSymbols: return {"Noto Sans Symbols2"};
    case FontId::Mathematics: return {"Noto Sans Math", RoundedExtraWeight};
    default: break;
    }
    // Undoes OfScript. ICU writes names with underscores, so Canadian_Aboriginal becomes "Noto
    // Sans Canadian Aboriginal".
    const auto script = static_cast<UScriptCode>(static_cast<int>(id) - static_cast<int>(FontId::OtherScripts));
    return {"Noto Sans " + Strings::Replace(uscript_getName(script), "_", " ")};
}

// Of equal weights the first path wins, so that every run picks the same file.
struct Candidate
{
    // The largest distance by default, so that an empty candidate loses to every real one.
    int m_DistanceFromBold = std::numeric_limits<int>::max();
    std::string m_File;
    int m_Index = 0;

    // Compares members in the order they are declared, so the distance must stay first.
    auto operator<=>(const Candidate&) const = default;
};

Candidate Describe(const FcPattern* font)
{
    FcChar8* file = nullptr;
    int weight = 0;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // The path belongs to the pattern and is copied here, before the font set is destroyed. Black,
    // at 210, lies 10 from bold and so beats semibold, at 180, which lies 20 away.
    return {std::abs(weight - FC_WEIGHT_BOLD), reinterpret_cast<const char*>(file), index};
}

Candidate FindBoldest(const std::string& family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_SLANT, FcTypeInteger,
                                        FC_SLANT_ROMAN, FC_WIDTH, FcTypeInteger, FC_WIDTH_NORMAL, nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_INDEX, nullptr);
    Candidate best;
    // This lists only fonts that match and substitutes none, so a family that is not installed
    // leaves `best` without a file.
    if (FcFontSet* found = FcFontList(nullptr, pattern, wanted))
    {
        for (const FcPattern* font : std::span(found->fonts, found->nfont))
            best = std::min(best, Describe(font));
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return best;
}

// Returns a Font even when nothing was found. It has no glyphs, so Choose passes on to the next
// face, and as Get keeps it the search is not repeated.
std::unique_ptr<Font> Open(FontId id)
{
    const Family family = FamilyOf(id);
    const Candidate found = FindBoldest(family.m_Name);
    if (found.m_File.empty())
        Log::Warning(Format("The font {0} is not installed.", family.m_Name));
    return std::make_unique<Font>(found.m_File, found.m_Index, family.m_ExtraWeight);
}

// The same ideograph is drawn differently from country to country.
FontId IdeographFont()
{
    const std::string& code = Localization::Current().m_Code;
    if (code == "ja")
        return FontId::Japanese;
    if (code == "ko")
        return FontId::Korean;
    // Any other language, English included, gets the simplified forms.
    return code == "zh-Hant" ? FontId::TraditionalChinese : FontId::SimplifiedChinese;
}

FontId PreferredFont(char32_t character)
{
    UErrorCode error = U_ZERO_ERROR;
    switch (const UScriptCode script = uscript_getScript(character, &error))
    {
    case USCRIPT_LATIN: return FontId::Latin;
    case USCRIPT_CYRILLIC: return FontId::Cyrillic;
    case USCRIPT_GREEK: return FontId::Sans;
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA: return FontId::Japanese;
    case USCRIPT_HANGUL: return FontId::Korean;
    case USCRIPT_HAN:
    case USCRIPT_BOPOMOFO: return IdeographFont();
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_UNKNOWN:
    case USCRIPT_INVALID_CODE: break;
    default: return OfScript(script);
    }
    // Signs shared between scripts, such as the Arabic comma, count as common but still list
    // Arabic among their scripts.
    if (uscript_hasScript(character, USCRIPT_ARABIC))
        return OfScript(USCRIPT_ARABIC);
    // What is left is punctuation, symbols and the like. Full-width signs such as the ideographic
    // full stop go with the ideographs.
    const int width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? IdeographFont() : FontId::Latin;
}
} // namespace

void Fonts::Prepare()
{
    if (!ReadingTheList().valid())
        ReadingTheList() = std::async(std::launch::async, [] { FcInit(); });
}

Font& Fonts::Get(FontId id)
{
    std::unique_ptr<Font>& font = Global<OpenFonts>().m_ById[id];
    if (!font)
    {
        // Waiting also empties the future, so this happens once. Without Prepare, Fontconfig loads
        // its list here on first use.
        if (ReadingTheList().valid())
            ReadingTheList().get();
        font = Open(id);
    }
    return *font;
}

FontId Fonts::Choose(char32_t character, FontId previous)
{
    constexpr char32_t FirstBeyondAscii = 0x80;
    if (character < FirstBeyondAscii && Get(FontId::Latin).Has(character))
        return FontId::Latin;
    // Newlines, joiners and other invisible characters stay in the current face, so that they do
    // not split a run.
    if (u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
        return previous;
    if (Unicode::IsMark(character) && Get(previous).Has(character))
        return previous;

    // The order matters: a face is opened only when those before it lack the character.
    for (const FontId id : {PreferredFont(character), previous, FontId::Sans, FontId::Symbols, FontId::MoreSymbols,
                            FontId::Mathematics, IdeographFont()})
    {
        if (Get(id).Has(character))
            return id;
    }
    return FontId::Sans;
}

float Fonts::LineHeight(FontId id)
{
    constexpr float Usual = 1.2f;
    constexpr float Tall = 1.4f;
    // Relies on OtherScripts being the last named id. Hebrew is the one computed script with the
    // usual height.
    return id >= FontId::OtherScripts && id != OfScript(USCRIPT_HEBREW) ? Tall : Usual;
}
