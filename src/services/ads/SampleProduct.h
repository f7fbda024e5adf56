#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// One of the made-up things that the sample ads praise: its picture, name and slogan.
class SampleProduct : public Component
{
public:
    // Any count from 0 up; the products take turns.
    void Show(int turn);
    // Answers a tap.
    void Wiggle();

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_Picture;
    Ref<Text> m_NameText;
    Ref<Text> m_SloganText;
};
