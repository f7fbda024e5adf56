#pragma once

#include "engine/core/Global.h"

#include <string>

// Opens web pages and mail drafts outside the game: `Provided<Browser>().Open(address)`.
class Browser
{
public:
    virtual ~Browser() = default;

    // Takes http, https and mailto addresses only. False, and logged, if the address is refused or nothing opens it.
    bool Open(const std::string& address);

protected:
    virtual bool Launch(const std::string& address) = 0;
};
