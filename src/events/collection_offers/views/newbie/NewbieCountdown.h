#pragma once

#include "engine/scene/Component.h"

class Text;

// The time that is left of the newbie programme. It ticks only on the last day, when it shows seconds.
class NewbieCountdown : public Component
{
public:
    void StartRefreshTime();
    void StopTime();

protected:
    void Bind(Fields& fields) override;

private:
    void RefreshTime();

    Ref<Text> m_TimeText;
    // Stands before the time.
    std::string m_Header;
    JobHandle m_TimeRefresh;
};
