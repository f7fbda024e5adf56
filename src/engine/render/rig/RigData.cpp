/*
 * Loads rigs by name, keeps them, and answers lookups of clips, bones and skins. A look is built
 * once for each skin name: the layers of the name are worn from the lowest up on a copy of the
 * bones, then pictures become sprites and the draw order is settled. Rigs and looks are kept in
 * maps whose entries do not move, so the references handed out survive later loads.
 */
#include "engine/render/rig/RigData.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/rig/RigReader.h"

#include <numeric>

namespace
{
constexpr std::string_view Folder = "rigs";
constexpr std::string_view DefaultSkin = "default";

struct LoadedRigs
{
    std::map<std::string, RigData, std::less<>> m_ByName;
};

// Sorts the bones by total depth, the lowest first. A child of depth -1 under a parent of total
// depth 2 gets 1 and is drawn before its parent. Equal depths keep the order of the bones. The
// parent's total is read while the list is still being filled, so parents must come first.
std::vector<int> DrawOrderOf(const std::vector<RigBone>& bones)
{
    std::vector<int> depths;
    depths.reserve(bones.size());
    for (const RigBone& bone : bones)
        depths.push_back(bone.m_Depth + (bone.m_Parent < 0 ? 0 : depths[bone.m_Parent]));
    std::vector<int> order(bones.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int bone) { return depths[bone]; });
    return order;
}
} // namespace

RigData& RigData::Load(std::string_view name)
{
    auto& loaded = Global<LoadedRigs>().m_ByName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    // Entered before reading, so a rig that cannot be read is remembered as empty and not tried
    // again.
    RigData& rig = loaded[std::string(name)];
    rig.m_File = Format("{0}/{1}.xml", Folder, name);
    rig.m_ArtFolder = name;
    if (std::optional<ContentElement> root = name.empty() ? std::nullopt : ContentElement::Load(rig.m_File))
        RigReader(rig).Read(*root);
    return rig;
}

std::vector<std::string> RigData::Names()
{
    return ContentElement::NamesIn(Folder);
}

std::vector<std::string> RigData::ClipNames() const
{
    std::vector<std::string> names;
    // Lists a clip by its first name only, so each clip needs at least one. Names that start with
    // an underscore are left out here, but FindClip() still finds them.
    for (const auto& clip : m_Clips)
        if (!clip->m_Names.front().starts_with('_'))
            names.push_back(clip->m_Names.front());
    return names;
}

std::vector<std::string> RigData::SkinNames() const
{
    std::vector<std::string> names{std::string(DefaultSkin)};
    for (const Skin& skin : m_Skins)
        if (skin.m_Name != DefaultSkin && !skin.m_Name.starts_with('_'))
            names.push_back(skin.m_Name);
    return names;
}

const RigClip* RigData::FindClip(std::string_view name) const
{
    for (const auto& clip : m_Clips)
        if (std::ranges::count(clip->m_Names, name) > 0)
            return clip.get();
    return nullptr;
}

// The index also fits the bones of every look, which are copied in the same order.
std::optional<int> RigData::FindBone(std::string_view name) const
{
    const auto found = std::ranges::find(m_Bones, name, &RigBone::m_Name);
    return found == m_Bones.end() ? std::nullopt : std::optional<int>(found - m_Bones.begin());
}

const RigData::Skin* RigData::FindSkin(std::string_view name) const
{
    const auto found = std::ranges::find(m_Skins, name, &Skin::m_Name);
    return found == m_Skins.end() ? nullptr : &*found;
}

std::vector<std::string> RigData::LayersOf(std::string_view skin) const
{
    // A skin with exactly this name wins over splitting it. Otherwise "a/b" gives default, a, b.
    std::vector<std::string> layers =
        FindSkin(skin) ? std::vector{std::string(skin)} : Strings::Split(skin, '/', Strings::Empties::Drop);
    layers.emplace(layers.begin(), DefaultSkin);
    return layers;
}

bool RigData::HasSkin(std::string_view name) const
{
    // The default layer counts as present even if the rig defines no such skin.
    return std::ranges::all_of(LayersOf(name),
                               [this](const std::string& layer) { return layer == DefaultSkin || FindSkin(layer); });
}

const RigClip& RigData::Clip(std::string_view name) const
{
    // Static, so that callers may keep its address. It has no parts or motions and leaves poses as
    // they are.
    static const RigClip Nothing;
    if (const RigClip* clip = FindClip(name))
        return *clip;
    Fail(Format("there is no clip \"{0}\"", name));
    return Nothing;
}

const RigLook& RigData::Look(std::string_view skinName)
{
    if (const auto found = m_Looks.find(skinName); found != m_Looks.end())
        return found->second;

    RigLook& look = m_Looks[std::string(skinName)];
    look.m_Bones = m_Bones;
    std::map<std::string, std::string> words;
    // Later layers overwrite the words and changes of earlier ones. A missing layer is reported,
    // and the others are still worn.
    for (const std::string& layer : LayersOf(skinName))
    {
        if (const Skin* skin = FindSkin(layer))
            Wear(*skin, look, words);
        else if (layer != DefaultSkin)
            Fail(Format("there is no skin \"{0}\"", layer));
    }

    // Adds one entry for each picture, even an empty sprite, because poses refer to pictures by
    // index.
    for (const std::string& picture : m_Pictures)
        look.m_Sprites.push_back(SpriteOf(picture, words));
    // Has to wait until the skins are worn, because their changes can alter the depth of a bone.
    look.m_DrawOrder = DrawOrderOf(look.m_Bones);
    return look;
}

void RigData::Fail(std::string_view message) const
{
    Log::ContentError(m_File, message);
}

void RigData::Wear(const Skin& skin, RigLook& look, std::map<std::string, std::string>& words) const
{
    // Bases go first, so that the skin's own words and changes win. Each base must name a skin of
    // this rig and must not lead back to this one.
    for (const std::string& base : skin.m_Bases)
        Wear(*FindSkin(base), look, words);
    for (const auto& [word, value] : skin.m_Words)
        words[word] = value;
    for (const auto& [bone, change] : skin.m_Changes)
        change(look.m_Bones[bone]);
}

Sprite RigData::SpriteOf(std::string picture, const std::map<std::string, std::string>& words) const
{
    // An empty value leaves its placeholder standing, and the picture then counts as absent,
    // without an error. That is how a skin can take a picture away.
    for (const auto& [word, value] : words)
        if (!value.empty())
            picture = Strings::Replace(picture, "{" + word + "}", value);
    // The skin has no such picture.
    if (Strings::Contains(picture, "{"))
        return {};

    // In the art folder "egg", "body" becomes "egg/body", while "fx/spark" stays as it is.
    const std::string name = Strings::Contains(picture, "/") ? picture : m_ArtFolder + "/" + picture;
    if (Sprite::Exists(name))
        return Sprite::Load(name);
    Fail(Format("there is no sprite \"{0}\"", name));
    return {};
}
