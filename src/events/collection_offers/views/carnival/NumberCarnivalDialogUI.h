#pragma once

#include "engine/scene/Component.h"

class CarnivalBar;
class Image;
class Text;
struct NumberCarnivalDialogData;

// The introduction of the carnival's present window, "Prefab/Carnival/Introduction": a pane of the panel, and all of
// the dialog. Its buttons are wired by whoever embeds it.
class NumberCarnivalDialogUI : public Component
{
public:
    void OnShow(const NumberCarnivalDialogData& data);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_ImgBigNum;
    Ref<Text> m_TxtInfo;
    Ref<CarnivalBar> m_Bar;
};
