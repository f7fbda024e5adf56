#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"

#include <map>

// Texts by key that the makers can change from afar. Fetched values count once they are activated, and then until the
// next activation, also in later runs.
class RemoteConfigService
{
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    enum class Completion
    {
        Done,
        Canceled,
        Faulted,
    };

    enum class FetchStatus
    {
        Pending,
        Success,
        Invalid,
        Throttled,
        Error,
    };

    // How the latest fetch went.
    struct FetchInfo
    {
        FetchStatus m_Status = FetchStatus::Pending;
        DateTime m_FetchTime{};
        DateTime m_ThrottledEndTime{};
    };

    // The keys whose remote values have changed and can be activated, or else an error.
    struct Update
    {
        std::vector<std::string> m_Keys;
        std::string m_Error;
    };

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults, Callback<void()> done) = 0;
    // Always asks for fresh values.
    virtual void Fetch(Callback<void(Completion)> done) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void Activate(Callback<void()> done) = 0;
    virtual void AddUpdateListener(const Owner* owner, std::function<void(const Update&)> listener) = 0;

    // The activated value, else the default, else the empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};
