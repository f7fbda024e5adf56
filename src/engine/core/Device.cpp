/*
 * Answers questions about the user's locale, the system and the network. The locale comes from the
 * environment as a tag such as "pt-BR" and is kept in one shared ChosenLocale until SetLocale()
 * replaces it; language and country are cut from that tag on each call. The system's names and the
 * network state are asked for afresh each time.
 */
#include "engine/core/Device.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>

namespace
{
constexpr std::string_view DefaultLocale = "en";

// "pt_BR.UTF-8" and "pt_BR@euro" become "pt-BR".
std::string ToLocaleTag(std::string_view locale)
{
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // "C" and "POSIX" stand for no particular language, so they count as unset.
    if (name.empty() || name == "C" || name == "POSIX")
        return std::string(DefaultLocale);
    return Strings::Replace(name, "_", "-");
}

std::string UsersLocale()
{
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* value = std::getenv(variable); value && value[0] != '\0')
            return ToLocaleTag(value);
    }
    return std::string(DefaultLocale);
}

struct ChosenLocale
{
    std::string m_Tag = UsersLocale();
};

utsname SystemNames()
{
    // Zeroed, so that the names are empty strings if uname() fails.
    utsname names{};
    uname(&names);
    return names;
}
} // namespace

std::string Device::Locale()
{
    return Global<ChosenLocale>().m_Tag;
}

std::string Device::Language()
{
    return Strings::Split(Locale(), '-').front();
}

std::string Device::LanguageName()
{
    icu::UnicodeString name;
    std::string utf8;
    // Both ICU calls return references to the local strings passed in; the return value is a copy,
    // made before they go.
    return icu::Locale(Language().c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(utf8);
}

std::string Device::Country()
{
    const std::vector<std::string> parts = Strings::Split(Locale(), '-');
    // The last part, so that a script in between is passed over: "zh-Hant-TW" gives "TW".
    return parts.size() > 1 ? parts.back() : "";
}

void Device::SetLocale(const std::string& locale)
{
    Global<ChosenLocale>().m_Tag = ToLocaleTag(locale);
}

std::string Device::Name()
{
    return SystemNames().nodename;
}

std::string Device::OperatingSystem()
{
    const utsname names = SystemNames();
    return Format("{0} {1}", names.sysname, names.release);
}

bool Device::HasNetwork()
{
    ifaddrs* interfaces = nullptr;
    // The virtual clock is tested first, so no list is allocated on that way out and there is
    // nothing to free.
    if (Clock::IsVirtual() || getifaddrs(&interfaces) != 0)
        return false;
    bool isUp = false;
    for (const ifaddrs* each = interfaces; each && !isUp; each = each->ifa_next)
        isUp = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return isUp;
}
