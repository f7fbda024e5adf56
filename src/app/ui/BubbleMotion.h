#pragma once

#include "engine/scene/Tween.h"

class Node;

// How a bubble opens and closes: its content grows from nothing with an out-back ease and shrinks back with an in-back
// one. A tap opens it when closed and closes it when open; while it grows or shrinks, taps are not taken.
class BubbleMotion
{
public:
    enum class AniStatus
    {
        None,
        Show,
        ShowComplete,
        Hide,
        HideComplete,
    };

    explicit BubbleMotion(Node& content);

    AniStatus Status() const { return m_AniStatus; }
    bool IsShow() const { return m_AniStatus == AniStatus::ShowComplete; }
    bool IsClosed() const { return m_AniStatus == AniStatus::None || m_AniStatus == AniStatus::HideComplete; }
    // Opens it when closed, closes it when open; does nothing while it moves. True when it began to open.
    bool Toggle();
    void ShowAni();
    // Also when it is already closed: it passes through Hide, and then `done` runs.
    void HideAni(Action done = {});

private:
    Node& m_Content;
    AniStatus m_AniStatus = AniStatus::None;
    Tween m_ShowSeq;
    Tween m_HideSeq;
};
