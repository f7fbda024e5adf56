#pragma once

#include "services/AttributionService.h"
#include "services/ServiceBehaviour.h"

// Writes the reports to logs/attribution.jsonl. An install is organic unless the setting "attribution.campaign" names
// its campaign.
class LocalAttributionService : public AttributionService
{
public:
    void Start(const Options& options, Receiver receiver) override;
    void SendEvent(std::string_view name, Json values) override;
    void LogAdRevenue(const AdRevenue& revenue, Json extras) override;

private:
    ServiceBehaviour m_Behaviour{"attribution"};
    Receiver m_Receiver;
};
