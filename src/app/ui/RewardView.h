#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// Shows a reward on the parts Icon and Label, which the templates Reward and RewardTile have.
class RewardView : public Component
{
public:
    // What the count of a timed reward stands for; the tables differ.
    enum class TimeUnit
    {
        Minutes,
        Seconds,
    };

    // "50" for coins, "x3" for props, and a DurationText for timed ones.
    static std::string AmountText(const RewardInfo& reward, TimeUnit unit = TimeUnit::Minutes);
    // "45m", and from 60 on the whole hours: "1h".
    static std::string DurationText(int minutes);

    void Show(const RewardInfo& reward, TimeUnit unit = TimeUnit::Minutes);
    void Show(PropType kind, int count);
    // With a label of the caller's own.
    void Show(const RewardMessage& reward);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_Icon;
    Ref<Text> m_Label;
};
