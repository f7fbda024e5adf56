#pragma once

// Runs one frame of `seconds`, all but its drawing: service callbacks, input, first-frame hooks, updates, timers and
// tweens, layout, end-of-frame routines, destruction and the store's commit.
void RunFrame(float seconds);

// Ends the run: destroys the scene, commits the store and drops every global.
void ShutDown();
