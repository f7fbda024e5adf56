#pragma once

#include "services/Browser.h"

#include <vector>

// Hands addresses to the desktop's browser or mail program; the setting "browser.fails" makes that fail.
// On a virtual clock nobody is watching, so they are only recorded.
class LocalBrowser : public Browser
{
public:
    const std::vector<std::string>& Recorded() const { return m_Recorded; }

protected:
    bool Launch(const std::string& address) override;

private:
    std::vector<std::string> m_Recorded;
};
