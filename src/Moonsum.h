#pragma once

// Picks the implementation of every outside service, for the game and for its driver.
void ProvideServices();
