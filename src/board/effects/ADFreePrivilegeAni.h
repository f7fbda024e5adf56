#pragma once

#include "board/effects/PooledView.h"

class Rig;

// The badge that covers a video button for a player who is free of ads. Screens show it through an ADFreeBadge.
class ADFreePrivilegeAni : public PooledView
{
public:
    // `removeADCallBack` runs at the moment the badge strikes the video icon.
    void OnShow(bool isFlip, Callback<void()> removeADCallBack);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void RemoveADEvent();

    Ref<Rig> m_Ani;
    Callback<void()> m_RemoveADCallBack;
};
