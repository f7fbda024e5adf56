#pragma once

#include "engine/host/LaunchOptions.h"

// How the game is put together, for its window and for its driver alike.

// Reads the settings and the saved state. Throws StartError if the game cannot run on them.
void OpenDataFolder(const LaunchOptions& options);

// Picks the implementation of every outside service.
void ProvideServices();

// Provides the services and loads the first scene.
void StartGame(const LaunchOptions& options);
