#pragma once

#include <string>

// Facts about the machine and its user's preferences.
class Device
{
public:
    // The user's language and country, as "pt-BR" or "de"; "en" if none is set.
    static std::string Locale();
    // "pt".
    static std::string Language();
    // "Portuguese".
    static std::string LanguageName();
    // "BR"; empty if unknown.
    static std::string Country();
    // Takes "pt-BR" or "pt_BR.UTF-8", in place of the environment's.
    static void SetLocale(const std::string& locale);

    static std::string Name();
    // "Linux 6.1.0".
    static std::string OperatingSystem();
    // Whether a network other than the loopback one is up. Never on a virtual clock, whose runs must repeat.
    static bool HasNetwork();
};
