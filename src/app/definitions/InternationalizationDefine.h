#pragma once

#include <string>

// The game's links, and the texts that are the same in every language.
class InternationalizationDefine
{
public:
    static constexpr auto ShareFail = "No File Or Application Found";
    static constexpr auto VideoLoadFail = "Sorry, a video isn't available at this time.";
    static constexpr auto IAPInitFail = "Please check the network";
    static constexpr auto InProduction = "In production";
    static constexpr auto SubScribeAndroid = "3-days free trial, then {0} per week";
    static constexpr auto SubScribeIphone = "Then {0}/Week";

    static std::string SubscriptionManageUrl();
    static std::string TermsUrl();
    static std::string PrivacyUrl();
    // The game's pages at the two stores.
    static std::string PlayStore();
    static std::string AppStore();

    static std::string DatabasePath();
    static std::string AskScreenShot();

    static std::string ShareSubject();
    static std::string ShareApp();
    static std::string ShareAppIOS();
};
