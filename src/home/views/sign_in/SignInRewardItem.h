#pragma once

#include "engine/scene/Component.h"

class Text;

// One of today's sign-in rewards, with the mark that says the ten pass has doubled it.
class SignInRewardItem : public Component
{
public:
    void Show(int num, bool isTenPass, Vec2 position);
    void Hide() { SetActive(false); }
    // Of its picture, in the world.
    Vec2 GetPos() const;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_PropRect;
    // Only coins have these: a small pile and a big one.
    std::vector<Ref<Node>> m_PropObjs;
    Ref<Text> m_NumText;
    Ref<Node> m_TenPassObj;
};
