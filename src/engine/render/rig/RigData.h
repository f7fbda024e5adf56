#pragma once

#include "engine/render/Painter.h"
#include "engine/render/rig/RigClip.h"

#include <map>

class ContentElement;

// A bone in its setup pose, with the slot that its picture is drawn in.
struct RigBone
{
    std::string m_Name;
    // Parents come before their children.
    int m_Parent = -1;
    BonePose m_Pose;
    Vec2 m_Pivot{0.5f, 0.5f};
    // The sprite's own, unless given.
    std::optional<Vec2> m_Size;
    Blend m_Blend = Blend::Normal;
    // Added to the parent's.
    int m_Depth = 0;
};

// A rig as it looks in one skin.
struct RigLook
{
    std::vector<RigBone> m_Bones;
    // By picture.
    std::vector<Sprite> m_Sprites;
    std::vector<int> m_DrawOrder;
};

// The content of resources/rigs/<name>.xml, shared by all that show it. See docs/content.md for the format.
class RigData
{
public:
    // A rig that cannot be read is a content error, and is empty.
    static RigData& Load(std::string_view name);
    // Of every rig among the resources.
    static std::vector<std::string> Names();

    Vec2 Size() const { return m_Size; }
    std::vector<std::string> ClipNames() const;
    std::vector<std::string> SkinNames() const;
    bool HasSkin(std::string_view name) const;
    const RigClip* FindClip(std::string_view name) const;
    std::optional<int> FindBone(std::string_view name) const;

    // These report what is missing as a content error, and give a clip that does nothing, or the default skin.
    const RigClip& Clip(std::string_view name) const;
    const RigLook& Look(std::string_view skin);
    void Fail(std::string_view message) const;

private:
    friend class RigReader;

    struct Skin
    {
        std::string m_Name;
        std::vector<std::string> m_Bases;
        // What stands for "{word}" in the names of pictures.
        std::map<std::string, std::string> m_Words;
        std::vector<std::pair<int, std::function<void(RigBone&)>>> m_Changes;
    };

    const Skin* FindSkin(std::string_view name) const;
    // The skins that a name combines, the lowest first.
    std::vector<std::string> LayersOf(std::string_view skin) const;
    void Wear(const Skin& skin, RigLook& look, std::map<std::string, std::string>& words) const;
    Sprite SpriteOf(std::string picture, const std::map<std::string, std::string>& words) const;

    std::string m_File;
    std::string m_ArtFolder;
    Vec2 m_Size;
    std::vector<RigBone> m_Bones;
    std::vector<std::string> m_Pictures;
    std::vector<Skin> m_Skins;
    std::vector<std::unique_ptr<RigClip>> m_Clips;
    std::map<std::string, RigLook, std::less<>> m_Looks;
};
