#pragma once

#include "engine/scene/Component.h"

class Rig;
class Text;

// Dizi herself, who walks and now and then jumps, and her speech bubble.
class DiZiSpine : public Component
{
public:
    // Goes on until StopAni.
    void PlayDiziWalkLoop();
    void PlayJumpAni(Action done);
    void PlayLandingloopAni();
    void SetStaticState();
    void StopAni();
    void PlayHideAni();

    // Says it for a few seconds, unless she is speaking already.
    void ShowToast(std::string_view text);
    void ResetToast();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override { ResetToast(); }

private:
    // How long she walks before the next jump.
    static float GetJumpTime();
    void StopTrack(int index);
    void ClearAni();
    void After(float seconds, Action action);
    void HideToast();

    Ref<Node> m_Rect;
    Ref<Rig> m_Ani;
    Ref<Node> m_ToastRect;
    Ref<Text> m_ProgressText;

    JobHandle m_NextMove;
    Tween m_ToastSequence;
    bool m_IsShowToast = false;
};
