#pragma once

#include "engine/scene/Component.h"
#include "puzzle/levels/LevelKinds.h"

class Image;
class Text;

// An entry of the editor's list. A tap opens its block.
class LevelItem : public Component
{
public:
    void Init(int blockId, const std::vector<BlockType>& typeList);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Image> ColorImage;
    Ref<Text> levelIdText;
    Ref<Text> levelTypeText;
    int id = 0;
};
