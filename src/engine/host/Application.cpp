/*
 * Instance() hands out the one Application that Global holds.
 */
#include "engine/host/Application.h"

#include "engine/core/Global.h"

Application& Application::Instance()
{
    return Global<Application>();
}
