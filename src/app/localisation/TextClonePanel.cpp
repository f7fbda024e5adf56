/*
 * Keeps one persistent panel whose clones of labels are stored by key. CloneText makes a clone
 * inside a holder, and RemoveText destroys the holder and the clone with it.
 */
#include "app/localisation/TextClonePanel.h"

#include "engine/core/Global.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextClonePanel);

TextClonePanel& TextClonePanel::Instance()
{
    // Relies on OnCreate having filled the global by the time Instantiate returns, as it is
    // dereferenced next.
    if (!Global<Ref<TextClonePanel>>())
        Instantiate(LayoutPath, nullptr)->MakePersistent();
    return *Global<Ref<TextClonePanel>>();
}

void TextClonePanel::OnCreate()
{
    Global<Ref<TextClonePanel>>() = this;
}

Text& TextClonePanel::CloneText(const Text& label, const std::string& key)
{
    RemoveText(key);
    // The clone may stretch over its parent, so it gets a stand-in of the same size.
    Node& holder = AddChild("Holder");
    holder.SetSize(label.Parent()->Size());
    Text& clone = Clone(label, &holder);
    clone.SetActive(true);
    clone.SetColor(Colors::Clear);
    clone.SetHitTarget(false);
    m_CloneDict[key] = clone;
    return clone;
}

void TextClonePanel::RemoveText(const std::string& key)
{
    // Extracting takes the entry out of the map even if its label is already gone; an unknown key
    // does nothing.
    if (const auto entry = m_CloneDict.extract(key); entry && entry.mapped())
    {
        Node& holder = *entry.mapped()->Parent();
        holder.SetActive(false);
        holder.DestroyNode();
    }
}
