/*
 * Ties a press of this node's button to CloseSelf of the UIBase around it, looked up at each
 * press.
 */
#include "app/ui/DialogCloser.h"

#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIBase.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(DialogCloser);

void DialogCloser::OnCreate()
{
    GetComponent<ButtonTouchEffect>()->AddListener(this, [this] { GetComponentInParents<UIBase>()->CloseSelf(); });
}
