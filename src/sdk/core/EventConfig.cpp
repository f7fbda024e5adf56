/*
 * Puts a rule's settings on one line of text, without value_rate, pre_events and campaigns; the
 * second Format() call numbers its placeholders from zero again.
 */
#include "sdk/core/EventConfig.h"

#include "engine/core/Format.h"

namespace Zorvane
{
std::string EventConfig::ToString() const
{
    return Format("id:{0}, event_name:{1}, af_event_name:{2}, adjust_event_token:{3}, fb_map_event:{4}, "
                  "is_single:{5}, time_begin:{6}, time_end:{7}, thresold_int:{8}, ",
                  id, event_name, af_event_name, adjust_event_token, fb_map_event, is_single, time_begin, time_end,
                  thresold_int) +
           Format("thresold_float:{0}, event_reset_period:{1}, is_date:{2}", thresold_float, event_reset_period,
                  is_date);
}
} // namespace Zorvane
