/*
 * Puts together the links, file paths and share texts: links and the product name are read from
 * the settings at each call, paths hang off the data folder, and the share texts are joined from
 * the other methods here.
 */
#include "app/definitions/InternationalizationDefine.h"

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"

namespace
{
// The spaces at both ends part it from the product name before it and the link after it.
constexpr auto Praise = " is so amazing! Try it: ";
}

std::string InternationalizationDefine::SubscriptionManageUrl()
{
    return Settings::Text("links.subscriptions");
}

std::string InternationalizationDefine::TermsUrl()
{
    return Settings::Text("links.terms");
}

std::string InternationalizationDefine::PrivacyUrl()
{
    return Settings::Text("links.privacy");
}

std::string InternationalizationDefine::PlayStore()
{
    // Nothing is put between the two, so the store_page setting has to end just where the id
    // begins.
    return Settings::Text("links.store_page") + Settings::Text("application_id");
}

std::string InternationalizationDefine::AppStore()
{
    return Settings::Text("links.app_store_review");
}

std::string InternationalizationDefine::DatabasePath()
{
    return Paths::DataFolder() + "/DatabasePath/";
}

std::string InternationalizationDefine::AskScreenShot()
{
    return Paths::DataFolder() + "/Texture/Screenshot.jpg";
}

std::string InternationalizationDefine::ShareSubject()
{
    return Settings::Text("product_name");
}

std::string InternationalizationDefine::ShareApp()
{
    return ShareSubject() + Praise + PlayStore();
}

std::string InternationalizationDefine::ShareAppIOS()
{
    return ShareSubject() + Praise + AppStore();
}
