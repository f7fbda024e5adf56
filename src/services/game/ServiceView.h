#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// A window that the game service shows over the whole game, until the player closes it.
class ServiceView : public Component
{
public:
    // Null while one of that layout is showing already.
    template <class View>
    static View* Open(std::string_view layout)
    {
        const Node* root = OpenLayout(layout);
        return root ? root->GetComponent<View>() : nullptr;
    }

    Signal<> m_Closed;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Close();

private:
    static Node* OpenLayout(std::string_view layout);

    Ref<Node> m_Window;
    Ref<Node> m_CloseBtn;
};
