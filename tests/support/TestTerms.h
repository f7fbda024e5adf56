#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "support/TempFolder.h"

// Files of terms that stand in for the game's own, for as long as this lives.
class TestTerms
{
public:
    TestTerms() { Resources::AddFolder(m_Folder.Path()); }

    void Write(const std::string& code, std::initializer_list<JsonMember> terms) const
    {
        Files::Write(m_Folder.Path() + "/translations/" + code + ".json", Json::Object(terms).Dump());
    }

private:
    TempFolder m_Folder;
};
