#include "engine/core/Device.h"

#include "engine/core/Bytes.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <cstdlib>

namespace
{
constexpr long BytesPerMegabyte = 1 << 20;
constexpr std::string_view DefaultLocale = "en";

// "pt_BR.UTF-8" and "pt_BR@euro" become "pt-BR".
std::string ToLocaleTag(std::string_view locale)
{
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return std::string(DefaultLocale);
    return Strings::Replace(name, "_", "-");
}

std::string UsersLocale()
{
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
    utsname names{};
    uname(&names);
    return names;
}

std::string ReadFact(const std::string& path)
{
    return Strings::Trim(Files::Read(path).value_or(""));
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
    return icu::Locale(Language().c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(utf8);
}

std::string Device::Country()
{
    const std::vector<std::string> parts = Strings::Split(Locale(), '-');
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

std::string Device::Model()
{
    const std::string product = ReadFact("/sys/class/dmi/id/product_name");
    return product.empty() ? Format("{0} computer", SystemNames().machine) : product;
}

std::string Device::OperatingSystem()
{
    const utsname names = SystemNames();
    return Format("{0} {1}", names.sysname, names.release);
}

int Device::MemoryMegabytes()
{
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
}

int Device::ProcessorCount()
{
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

bool Device::HasNetwork()
{
    ifaddrs* interfaces = nullptr;
    if (Clock::IsVirtual() || getifaddrs(&interfaces) != 0)
        return false;
    bool isUp = false;
    for (const ifaddrs* each = interfaces; each && !isUp; each = each->ifa_next)
        isUp = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return isUp;
}

std::string Device::UniqueId()
{
    const std::string machine = ReadFact("/etc/machine-id");
    return Bytes::Md5Hex("moonsum " + (machine.empty() ? Name() : machine));
}
