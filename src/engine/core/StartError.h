#pragma once

#include <stdexcept>

// Stops the program. Its text is the one message that the player is given.
class StartError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
