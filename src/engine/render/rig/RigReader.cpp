/*
 * Fills a rig from its element tree in a single pass, in document order, turning names into bone
 * indices, picture indices and clip pointers on the way. So a skin, clip or bone has to stand
 * above whatever refers to it. Bone changes are parsed once into a function, which a bone applies
 * at once and a skin stores. Clips gather their parts and motions first and settle their length
 * last.
 */
#include "engine/render/rig/RigReader.h"

#include "engine/core/Strings.h"

namespace
{
// "~amount", "~amount:cycles" or "~amount:cycles:phase".
template <class T>
bool AddWave(std::string_view word, RigChannel<T>& channel)
{
    // Without its tilde, "~5:2" gives amount 5 and cycles 2, and the phase keeps the wave's
    // default.
    const std::vector<std::string> parts = Strings::Split(word.substr(1), ':');
    auto& wave = channel.m_Waves.emplace_back();
    return parts.size() <= 3 && ParseField(parts[0], wave.m_Amount) &&
           (parts.size() < 2 || ParseField(parts[1], wave.m_Cycles)) &&
           (parts.size() < 3 || ParseField(parts[2], wave.m_Phase));
}

template <class T>
void ReadChannel(ContentElement& element, std::string_view name, Ease ease, RigChannel<T>& channel)
{
    const std::string text = element.Take(name).value_or("");
    for (const std::string_view word : SplitWords(text))
        if (!(word.starts_with('~') ? AddWave(word, channel) : channel.m_Keys.Add(word, ease)))
            element.FailAt(name, word);
}

// The latest end among events, motions and parts. A part that starts at 0.5 and plays a clip of
// length 2 at speed 2 ends at 1.5. Relies on ReadParts to let through only parts with a clip and a
// speed above 0.
float NaturalLengthOf(const RigClip& clip)
{
    float length = clip.m_Events.End();
    for (const RigClip::Motion& motion : clip.m_Motions)
        length = std::max(length, motion.End());
    for (const RigClip::Part& part : clip.m_Parts)
        length = std::max(length, part.m_Start.value_or(0) + part.m_Clip->m_Length / part.m_Speed);
    return length;
}

template <class T>
void Override(T& value, const std::optional<T>& given)
{
    value = given.value_or(value);
}

template <class T>
std::optional<T> Given(ContentElement& element, std::string_view name)
{
    std::optional<T> value;
    element.Read(name, value);
    return value;
}
} // namespace

void RigReader::Read(ContentElement& root)
{
    root.Read("size", m_Rig.m_Size);
    root.Read("art", m_Rig.m_ArtFolder);
    // Read before the children, since a clip without a mix of its own takes this one.
    root.Read("mix", m_Mix);
    if (m_Rig.m_Size.x <= 0 || m_Rig.m_Size.y <= 0)
        root.Fail("a rig needs a size");

    for (ContentElement& child : root.Children())
    {
        // Skin and Clip are reserved tags at this level only: a tag nested in a bone is read as a
        // bone.
        if (child.Tag() == "Skin")
            ReadSkin(child);
        else if (child.Tag() == "Clip")
            ReadClip(child);
        else
            ReadBone(child, -1);
    }
    root.CheckAllTaken();
}

void RigReader::ReadBone(ContentElement& element, int parent)
{
    RigBone bone;
    if (const std::optional<std::string> model = element.Take("like"))
    {
        if (const std::optional<int> index = m_Rig.FindBone(*model))
            bone = m_Rig.m_Bones[*index];
        else
            element.Fail(Format("there is no bone \"{0}\" above", *model));
    }
    if (m_Rig.FindBone(element.Tag()))
        element.Fail(Format("there are two bones \"{0}\"", element.Tag()));
    // Set after the copy, which brought along the model's own name and parent.
    bone.m_Name = element.Tag();
    bone.m_Parent = parent;
    ReadBoneChange(element)(bone);

    // Stored before its children are read, so a parent's index is always lower than theirs. The
    // recursion grows the vector, hence an index and not a reference.
    const int index = static_cast<int>(m_Rig.m_Bones.size());
    m_Rig.m_Bones.push_back(std::move(bone));
    for (ContentElement& child : element.Children())
        ReadBone(child, index);
}

std::function<void(RigBone&)> RigReader::ReadBoneChange(ContentElement& element)
{
    // An absent sprite keeps the bone's picture, while "none" replaces it with NoPicture.
    const std::optional<std::string> sprite = element.Take("sprite");
    return [picture = sprite ? std::optional(PictureOf(*sprite)) : std::nullopt, position = Given<Vec2>(element, "pos"),
            rotation = Given<float>(element, "rotate"), scale = Given<Vec2>(element, "scale"),
            alpha = Given<float>(element, "alpha"), color = Given<Color>(element, "color"),
            pivot = Given<Vec2>(element, "pivot"), size = Given<Vec2>(element, "size"),
            blend = Given<Blend>(element, "blend"), depth = Given<int>(element, "z")](RigBone& bone) {
        Override(bone.m_Pose.m_Picture, picture);
        Override(bone.m_Pose.m_Position, position);
        Override(bone.m_Pose.m_Rotation, rotation);
        Override(bone.m_Pose.m_Scale, scale);
        Override(bone.m_Pose.m_Alpha, alpha);
        Override(bone.m_Pose.m_Color, color);
        Override(bone.m_Pivot, pivot);
        Override(bone.m_Blend, blend);
        Override(bone.m_Depth, depth);
        // The size is optional in the bone too, so Override, which unwraps its argument, does not
        // fit.
        bone.m_Size = size ? size : bone.m_Size;
    };
}

void RigReader::ReadSkin(ContentElement& element)
{
    RigData::Skin skin;
    element.Read("name", skin.m_Name);
    if (skin.m_Name.empty() || m_Rig.FindSkin(skin.m_Name))
        element.Fail("a skin needs a name of its own");

    const std::string bases = element.Take("base").value_or("");
    for (const std::string_view base : SplitWords(bases))
    {
        // The skin itself is not in the list yet, so bases can never form a circle.
        if (m_Rig.FindSkin(base))
            skin.m_Bases.emplace_back(base);
        else
            element.Fail(Format("there is no skin \"{0}\" above", base));
    }
    // Has to follow the reads of name and base, which would otherwise end up among the words.
    for (auto& [word, value] : element.TakeRest())
        skin.m_Words[word] = value;
    for (ContentElement& child : element.Children())
    {
        const auto change = ReadBoneChange(child);
        for (const int bone : BonesOf(child))
            skin.m_Changes.emplace_back(bone, change);
    }
    m_Rig.m_Skins.push_back(std::move(skin));
}

void RigReader::ReadClip(ContentElement& element)
{
    // Held by pointer so that the clip keeps its address as the list grows; parts of later clips
    // point to it.
    auto clip = std::make_unique<RigClip>();
    clip->m_Names = Strings::Split(element.Take("name").value_or(""), '|');
    for (const std::string& name : clip->m_Names)
        if (name.empty() || m_Rig.FindClip(name))
            element.Fail("a clip needs a name of its own");

    for (ContentElement& child : element.Children())
    {
        if (child.Tag() == "Use")
            ReadParts(child, *clip);
        else
            ReadMotions(child, *clip);
    }
    element.Read("events", clip->m_Events);
    clip->m_Mix = Given<float>(element, "mix").value_or(m_Mix);
    // Comes after the children and events, from which the natural length is taken. A written
    // length wins, even a shorter one, and a negative one becomes 0.
    clip->m_Length = std::max(Given<float>(element, "length").value_or(NaturalLengthOf(*clip)), 0.0f);
    // RigTrack stops a clip's time at its length, so such an event would never be sent.
    if (clip->m_Events.End() > clip->m_Length)
        element.Fail("an event lies after the end of the clip");
    m_Rig.m_Clips.push_back(std::move(clip));
}

void RigReader::ReadParts(ContentElement& element, RigClip& clip) const
{
    const std::string name = element.Take("clip").value_or("");
    RigClip::Part part{.m_Clip = m_Rig.FindClip(name)};
    std::vector<float> starts;
    element.Read("at", starts);
    element.Read("speed", part.m_Speed);
    element.Read("weight", part.m_Weight);
    element.Read("hold", part.m_Holds);
    if (!part.m_Clip)
        return element.Fail(Format("there is no clip \"{0}\" above", name));
    if (part.m_Speed <= 0)
        return element.Fail("a speed must be above 0");

    // Without "at" there is one part whose start stays empty; "0 0.5" gives two parts that differ
    // only in their start.
    if (starts.empty())
        clip.m_Parts.push_back(part);
    for (const float start : starts)
        clip.m_Parts.emplace_back(part).m_Start = start;
}

void RigReader::ReadMotions(ContentElement& element, RigClip& clip)
{
    RigClip::Motion motion;
    const Ease ease = Given<Ease>(element, "ease").value_or(UsualKeyEase);
    ReadChannel(element, "move", ease, motion.m_Move);
    ReadChannel(element, "rotate", ease, motion.m_Rotate);
    ReadChannel(element, "scale", ease, motion.m_Scale);
    ReadChannel(element, "alpha", ease, motion.m_Alpha);
    element.Read("color", motion.m_Color);
    element.Read("delay", motion.m_Delay);

    Keyframes<std::string> swaps;
    element.Read("sprite", swaps);
    // "-" stores an empty swap, which differs from "none", a swap to NoPicture.
    for (const auto& key : swaps.m_Keys)
        motion.m_Swaps.push_back(
            {key.m_Time, key.m_Value == "-" ? std::nullopt : std::optional(PictureOf(key.m_Value))});

    const float stagger = Given<float>(element, "stagger").value_or(0);
    for (const int bone : BonesOf(element))
    {
        // The copy is taken before the delay grows: with delay 0.1 and stagger 0.05, three bones
        // get 0.1, 0.15 and 0.2, in the order of the tag.
        clip.m_Motions.emplace_back(motion).m_Bone = bone;
        motion.m_Delay += stagger;
    }
}

std::vector<int> RigReader::BonesOf(const ContentElement& element) const
{
    std::vector<int> bones;
    for (const std::string& name : Strings::Split(element.Tag(), '.'))
    {
        if (const std::optional<int> bone = m_Rig.FindBone(name))
            bones.push_back(*bone);
        else
            element.Fail(Format("there is no bone \"{0}\" above", name));
    }
    return bones;
}

int RigReader::PictureOf(const std::string& name)
{
    if (name.empty() || name == "none")
        return BonePose::NoPicture;
    std::vector<std::string>& pictures = m_Rig.m_Pictures;
    // A name not found gives the list's size, which is the index it gets once appended.
    const int index = static_cast<int>(std::ranges::find(pictures, name) - pictures.begin());
    if (index == std::ssize(pictures))
        pictures.push_back(name);
    return index;
}
