#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Image;
class Text;

// Shows props that its opener has granted already. Its parameters are a PropType and a count, once or twice.
class RewardPropDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;

private:
    struct Prop
    {
        PropType m_PropType;
        int m_RewardNum;
    };

    void ShowProp(const AnyValue& kind, const AnyValue& count, Image& image, Text& numText);
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<Image> m_PropImage;
    Ref<Text> m_PropNumText;
    Ref<Node> m_PropItem2;
    Ref<Image> m_PropImage2;
    Ref<Text> m_PropNumText2;

    std::vector<Prop> m_Props;
};
