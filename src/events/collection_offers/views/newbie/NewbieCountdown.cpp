/*
 * Shows the time left as text and, as long as the manager reports visible seconds, books the next
 * refresh a second ahead.
 */
#include "events/collection_offers/views/newbie/NewbieCountdown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"

REGISTER_COMPONENT(NewbieCountdown);

void NewbieCountdown::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TimeText, m_Header);
}

void NewbieCountdown::StartRefreshTime()
{
    // Drops a refresh still pending from an earlier start, so that two chains don't run together.
    StopTime();
    RefreshTime();
}

void NewbieCountdown::StopTime()
{
    m_TimeRefresh.Stop();
}

void NewbieCountdown::RefreshTime()
{
    bool showsSeconds = false;
    m_TimeText->SetText(NewbieManager::Instance().GetTimeLeftString(showsSeconds, m_Header));
    if (showsSeconds)
        m_TimeRefresh = Invoke(1, [this] { RefreshTime(); });
}
