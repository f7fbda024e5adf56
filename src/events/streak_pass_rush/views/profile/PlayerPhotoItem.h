#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;

// One avatar to choose from. A tap tells the dialog and the other avatars by the event SelectPhotoItem.
class PlayerPhotoItem : public Component
{
public:
    void Show(const std::string& id, bool isSelected);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<ButtonTouchEffect> ItemButton;
    Ref<Image> ItemPhoto;
    Ref<Node> objCheck;
    std::string ItemId;
};
