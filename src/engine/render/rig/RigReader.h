#pragma once

#include "engine/render/ContentElement.h"
#include "engine/render/rig/RigData.h"

// Fills a RigData from its file.
class RigReader
{
public:
    explicit RigReader(RigData& rig) : m_Rig(rig) {}

    void Read(ContentElement& root);

private:
    void ReadBone(ContentElement& element, int parent);
    std::function<void(RigBone&)> ReadBoneChange(ContentElement& element);
    void ReadSkin(ContentElement& element);
    void ReadClip(ContentElement& element);
    void ReadParts(ContentElement& element, RigClip& clip) const;
    void ReadMotions(ContentElement& element, RigClip& clip);

    // The bones that a tag such as "eyeL.eyeR" names.
    std::vector<int> BonesOf(const ContentElement& element) const;
    int PictureOf(const std::string& name);

    RigData& m_Rig;
    float m_Mix = 0.12f;
};
