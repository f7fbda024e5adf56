#pragma once

#include "engine/scene/Component.h"

#include <map>

class Text;

// Holds invisible, active copies of inactive labels, to measure texts on.
class TextClonePanel : public Component
{
public:
    static constexpr auto LayoutPath = "Prefab/TextClonePanel";

    // The panel that has been made from the layout; without one, it makes its own.
    static TextClonePanel& Instance();

    // Replaces an earlier clone under `key`.
    Text& CloneText(const Text& label, const std::string& key);
    void RemoveText(const std::string& key);

protected:
    void OnCreate() override;

private:
    std::map<std::string, Ref<Text>> m_CloneDict;
};
