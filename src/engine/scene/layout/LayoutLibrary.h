#pragma once

#include "engine/scene/layout/Blueprint.h"
#include "engine/scene/layout/Parameters.h"

// Reads layout files, resolves their templates, repeats and styles, and keeps the results.
class LayoutLibrary
{
public:
    static std::string FileOf(std::string_view path);

    LayoutLibrary();

    // Null after a content error.
    const Blueprint* Load(std::string_view path);
    std::optional<Blueprint> LoadText(std::string_view xml, const std::string& file);

private:
    using Definitions = std::map<std::string, Blueprint, std::less<>>;

    // What an element being resolved can refer to.
    struct Context
    {
        Parameters m_Parameters;
        const Definitions* m_LocalTemplates = nullptr;
        // The children of the Use, until a Slot takes them.
        std::vector<Blueprint>* m_SlotContent = nullptr;
    };

    void Expand(const Blueprint& source, const Context& context, std::vector<Blueprint>& output);
    std::vector<Blueprint> ExpandChildren(const Blueprint& source, const Context& context);
    void ExpandRepeat(const Blueprint& repeat, const Blueprint& source, Context context,
                      std::vector<Blueprint>& output);
    std::optional<Blueprint> ExpandUse(Blueprint use, const Context& context);
    std::optional<Blueprint> ExpandTemplate(Blueprint& use, const std::string& name, const Context& context);
    void ApplyStyles(Blueprint& element);

    Definitions m_Templates;
    Definitions m_Styles;
    std::map<std::string, std::optional<Blueprint>, std::less<>> m_Layouts;
    int m_Depth = 0;
};
