#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The game starts in the system's language, and the tests read its English texts on anyone's machine.
class EnglishLocale : public testing::Environment
{
    void SetUp() override
    {
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(variable);
    }
};

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new EnglishLocale);
} // namespace
