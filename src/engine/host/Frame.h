#pragma once

#include <string_view>

// Runs one frame of `seconds`, all but its drawing: service callbacks, input, first-frame hooks, updates, timers and
// tweens, layout, end-of-frame routines, destruction and the store's commit.
void RunFrame(float seconds);

// Takes the focus and pauses, in the name of `source`, and saves what the game writes in answer.
void Suspend(std::string_view source);

// Ends the run: destroys the scene, commits the store and drops every global.
void ShutDown();
