/*
 * Creates the nodes that hold singletons made on demand.
 */
#include "app/core/MonoSingleton.h"

#include "engine/scene/World.h"

#include <cstdlib>
#include <cxxabi.h>

Node& CreateSingletonNode(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free; on failure the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return World::Instance().Root().AddChild(name ? name.get() : type.name());
}
