/*
 * Keeps the list of languages, the current choice and the terms of each language, and answers
 * lookups from them. One catalogue, reached through Global, holds all of this; it picks the
 * starting language when it is built and reads a file of terms only on the first lookup that needs
 * it. SetLanguage moves the pointer to the current language and stores the code before it raises
 * the signal, so listeners that translate again already get the new words.
 */
#include "engine/text/Localization.h"

#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/Store.h"

#include <algorithm>
#include <map>

namespace
{
constexpr std::string_view StoreKey = "Language";
constexpr std::string_view FallbackCode = "en";

using Terms = std::map<std::string, std::string, std::less<>>;

Json ReadJson(const std::string& path)
{
    // A file that gives no text counts as an empty document and is not reported here; only text
    // that fails to parse is logged.
    const std::optional<std::string> text = Resources::ReadText(path);
    std::string error;
    const std::optional<Json> json = text ? Json::Parse(*text, &error) : Json();
    if (!json)
        Log::ContentError(path, error);
    return json.value_or(Json());
}

std::string TermsFile(std::string_view code)
{
    return Format("translations/{0}.json", code);
}

std::string SystemLanguageCode()
{
    std::string language = Device::Language();
    // Chinese is split by script, which follows from the country: "zh" with "HK" gives "zh-Hant",
    // and with "CN" or any country not listed "zh-Hans".
    if (language != "zh")
        return language;
    const std::string country = Device::Country();
    return country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans";
}

struct Catalogue
{
    Catalogue()
    {
        const Json list = ReadJson("languages.json");
        for (const Json& entry : list.Items())
            m_Languages.push_back(
                {entry["code"].AsString(), entry["name"].AsString(), entry["right_to_left"].AsBool()});
        // With this entry guaranteed, the last wish below is always found, so m_Current is not
        // null once the constructor is done.
        if (!Find(FallbackCode))
            m_Languages.push_back({std::string(FallbackCode), "English"});

        // The first wish that is in the list wins; later ones are ignored.
        for (const std::string& wish : {Store::GetString(StoreKey), SystemLanguageCode(), std::string(FallbackCode)})
            m_Current = m_Current ? m_Current : Find(wish);
    }

    // The result points into m_Languages, so the list must not grow while such a pointer,
    // m_Current above all, is in use.
    const Language* Find(std::string_view codeOrName) const
    {
        const auto found = std::ranges::find_if(
            m_Languages, [&](const Language& each) { return each.m_Code == codeOrName || each.m_Name == codeOrName; });
        return found == m_Languages.end() ? nullptr : &*found;
    }

    const Terms& TermsOf(std::string_view code)
    {
        // The entry is made before the file is read. A file that yields nothing leaves it empty
        // and is not read again at each lookup.
        const auto [found, isNew] = m_Terms.try_emplace(std::string(code));
        if (isNew)
        {
            const Json file = ReadJson(TermsFile(code));
            for (const auto& [term, text] : file.Members())
                found->second[term] = text.AsString();
        }
        return found->second;
    }

    // The pointer stays valid when other languages are loaded later, because a std::map does not
    // move its elements.
    const std::string* Lookup(std::string_view term)
    {
        for (const std::string_view code : {std::string_view(m_Current->m_Code), FallbackCode})
        {
            const Terms& terms = TermsOf(code);
            if (const auto found = terms.find(term); found != terms.end())
                return &found->second;
        }
        return nullptr;
    }

    std::vector<Language> m_Languages;
    const Language* m_Current = nullptr;
    // By code, each read when it is first needed.
    std::map<std::string, Terms> m_Terms;
};

// Apart from the catalogue, so that listening reads no file.
struct Listeners
{
    Signal<> m_Changed;
};
} // namespace

const std::vector<Language>& Localization::Languages()
{
    return Global<Catalogue>().m_Languages;
}

const Language& Localization::Current()
{
    return *Global<Catalogue>().m_Current;
}

void Localization::SetLanguage(std::string_view codeOrName)
{
    const Language* language = Global<Catalogue>().Find(codeOrName);
    if (!language)
        return;
    Global<Catalogue>().m_Current = language;
    // The code is stored even if the caller gave a name.
    Store::SetString(StoreKey, language->m_Code);
    Refresh();
}

std::string Localization::Translate(std::string_view term)
{
    if (const std::string* text = Global<Catalogue>().Lookup(term))
        return *text;
    // The English file is named because the search ended there without a match.
    Log::ContentError(TermsFile(FallbackCode), Format("no term \"{0}\"", term));
    return std::string(term);
}

void Localization::Refresh()
{
    Changed().Raise();
}

Signal<>& Localization::Changed()
{
    return Global<Listeners>().m_Changed;
}
