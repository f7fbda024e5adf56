#pragma once

#include "app/definitions/AdDefine.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Pointer.h"
#include "sdk/SdkTest.h"
#include "sdk/ads/AdManager.h"

// Advertising on the local services, with the game's floors and a market that pays up to 12 dollars a thousand.
class AdsTest : public SdkTest
{
protected:
    using Remote = std::vector<JsonMember>;
    using Outcomes = std::vector<bool>;

    // Long enough for any strategy to fill its cache.
    static constexpr float SettleSeconds = 10;

    void StartAds(const Remote& remote = {}, Zorvane::AdSdkConfig config = {}, float seconds = SettleSeconds)
    {
        Json values = Json::Object({{"ads_config_info", AdDefine::defaultAdConfig()}});
        for (const auto& [key, value] : remote)
            values.Set(key, value);
        Settings::Set("remote_config.values", values);
        StartSdk();
        Zorvane::AdManager::Initialize(std::move(config));
        RunSeconds(seconds);
    }

    void NextRun()
    {
        Reopen(Clock::Now());
        m_Outcomes.clear();
        m_Dismissals = 0;
    }

    void NewInstall()
    {
        Store::DeleteAll();
        NextRun();
    }

    bool ShowVideo()
    {
        const auto note = [this](bool watched) { m_Outcomes.push_back(watched); };
        return Zorvane::AdManager::ShowRewardedAd("Revive", {{"Coin", 40}}, {}, {&m_Game, note});
    }

    bool ShowInterstitial(std::string_view placement = "Complete", float delay = 0)
    {
        return Zorvane::AdManager::ShowInterstitial(placement, {}, CountDismissal(), delay);
    }

    Zorvane::DismissHandler CountDismissal()
    {
        return {&m_Game, [this] { ++m_Dismissals; }};
    }

    static Node* Showing(std::string_view path)
    {
        Node* node = World::Instance().Root().Find(path);
        return node && node->IsActive() ? node : nullptr;
    }

    // Lets the ad run for so long, closes it, and waits out all that follows from that.
    static void CloseAdAfter(float seconds)
    {
        RunSeconds(seconds);
        const Node* button = Showing("SampleAd/m_CloseAdBtn");
        ASSERT_TRUE(button);
        const Vec2 point = World::Instance().CanvasToScreen(button->CanvasBounds().Centre());
        Pointer::Press(point);
        Pointer::Release(point);
        RunSeconds(1);
    }

    static void WatchVideo() { CloseAdAfter(5.2f); }

    // The parameters of every such event of a format.
    static std::vector<Json> Events(std::string_view name, std::string_view format)
    {
        std::vector<Json> events;
        for (const Json& entry : ServiceLog().Entries())
            if (entry["event"].AsString() == name && entry["params"]["ad_format"].AsString() == format)
                events.push_back(entry["params"]);
        return events;
    }

    static Names Results(std::string_view format)
    {
        Names results;
        for (const Json& params : Events("ad_result", format))
            results.push_back(params["ad_result"].AsString());
        return results;
    }

    // The id of the unit with that floor.
    static std::string UnitOf(std::string_view list, int ecpm)
    {
        const Json config = *Json::Parse(AdDefine::defaultAdConfig());
        for (const Json& floor : config[list].Items())
            if (floor["ecpm"].AsInt() == ecpm)
                return floor["aid"].AsString();
        return {};
    }

    // "base", or the floor of the unit whose id begins the text.
    static std::string FloorOf(const std::string& text)
    {
        const Json config = *Json::Parse(AdDefine::defaultAdConfig());
        for (const auto& [name, floors] : config.Members())
            for (const Json& floor : floors.Items())
                if (text.starts_with(floor["aid"].AsString()))
                    return Strings::ToString(floor["ecpm"].AsInt());
        return "base";
    }

    // The loads asked for since the log was cleared, as floor and request type: "base:0_0 4:0_1".
    static std::string Requests(std::string_view format)
    {
        Names requests;
        for (const Json& params : Events("ad_request", format))
            requests.push_back(FloorOf(params["request_config"].AsString()) + ":" + params["request_type"].AsString());
        return Strings::Join(requests, " ");
    }

    static std::string UserProperty(std::string_view name)
    {
        for (const Json& entry : ServiceLog().Entries())
            if (entry["user_property"].AsString() == name)
                return entry["value"].AsString();
        return {};
    }

    Outcomes m_Outcomes;
    int m_Dismissals = 0;
};
