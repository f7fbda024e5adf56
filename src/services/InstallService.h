#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

#include <string>

// What the app store knows of this install.
class InstallService
{
public:
    virtual ~InstallService() = default;

    // Grows with every release.
    virtual int VersionCode() const = 0;
    // Answers "OnSuccess" with the tags of the link that led to the store page, or "OnError" with the reason.
    virtual void GetReferrer(Callback<void(const std::string& function, const std::string& text)> onEvent) = 0;
};
