#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

// The avatars, as its layout lists them. Their ids are "001", "002" and so on.
class PlayerPhotoAsset : public Component
{
public:
    static constexpr auto Path = "Prefab/Assets/PlayerPhotoAsset";

    // `index` counts from 0.
    static std::string IdOf(int index);

    void Init();
    // Any other id gives the first avatar: "000", which stands for no choice, or one from a damaged save.
    Sprite GetPlayerPhoto(std::string_view id) const;
    int GetPlayerPhotoCount() const { return static_cast<int>(PlayerPhotoDic.size()); }

protected:
    void Bind(Fields& fields) override;

private:
    std::vector<Sprite> PlayerPhotoList;
    std::map<std::string, Sprite, std::less<>> PlayerPhotoDic;
};
