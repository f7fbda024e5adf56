/*
 * Checks which addresses the browser opens and that it records only those.
 */
#include "services/LocalBrowser.h"
#include "support/SceneTest.h"

using BrowserTest = SceneTest;

TEST_F(BrowserTest, OpensOnlyWebAndMailAddresses)
{
    LocalBrowser browser;
    // The last one has a good scheme and is refused for its line break. The scheme's case does not
    // matter, as HTTPS below shows.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://example.org/\nx"})
        EXPECT_FALSE(browser.Open(address)) << address;
    const std::vector<std::string> allowed{"http://example.org", "HTTPS://example.org/a?b", "mailto:a@example.org"};
    for (const std::string& address : allowed)
        EXPECT_TRUE(browser.Open(address));
    EXPECT_EQ(browser.Recorded(), allowed);
}
