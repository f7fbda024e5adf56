#include "engine/core/Uuid.h"

#include "engine/core/Random.h"

#include <string_view>

std::string NewUuid()
{
    // Version 4: x is any digit, and y one that marks the variant.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid)
    {
        if (digit == 'x')
            digit = Random::Pick(std::string_view("0123456789abcdef"));
        else if (digit == 'y')
            digit = Random::Pick(std::string_view("89ab"));
    }
    return uuid;
}
