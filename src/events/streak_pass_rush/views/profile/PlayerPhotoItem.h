#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
struct EventInfo;

// One avatar to choose from. A tap tells the dialog and the other avatars by the event SelectPhotoItem.
class PlayerPhotoItem : public Component
{
public:
    void Show(const std::string& id, bool isSelected);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // Ticks this item alone when it is the one picked.
    void ItemCheck(const EventInfo& info);
    Ref<ButtonTouchEffect> ItemButton;
    Ref<Image> ItemPhoto;
    Ref<Node> objCheck;
    std::string ItemId;
};
