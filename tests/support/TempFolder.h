#pragma once

#include <string>

// An empty folder that is removed, with all in it, at the end of its scope.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};
