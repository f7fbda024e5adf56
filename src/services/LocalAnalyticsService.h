/*
 * Declares analytics that keeps its entries on this machine, behind a switch that EnableCollection
 * turns on.
 */
#pragma once

#include "services/AnalyticsService.h"
#include "services/ServiceBehaviour.h"

// Writes what it collects to logs/analytics.jsonl.
class LocalAnalyticsService : public AnalyticsService
{
public:
    void CheckDependencies(Callback<void(DependencyStatus)> done) override;
    std::string AppId() const override;
    void EnableCollection() override { m_IsCollecting = true; }

    void LogEvent(std::string_view name, const std::vector<JsonMember>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

private:
    void Collect(Json entry) const;

    ServiceBehaviour m_Behaviour{"analytics"};
    // Nothing turns it off again. It does not affect CheckDependencies or AppId, which work from
    // the start.
    bool m_IsCollecting = false;
};
