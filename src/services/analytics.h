#pragma once

// The two analytics services, kept on this machine: every event goes, with all its fields, to the analytics log.
//   GameAnalytics  progression, resource, ad and design events, ad-revenue impressions, and remote values, which
//                  come from a settings file in content/ (this build reaches no server);
//   CloudAnalytics named events with parameters, sent only after its dependency check has passed.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "services/analytics_log.h"

namespace zirra {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };

const char* ToString(ProgressionStatus status);
const char* ToString(ResourceFlow flow);
const char* ToString(AdAction action);
const char* ToString(AdType type);

class GameAnalytics {
public:
    // `remoteValues` is a JSON object of texts by key; a missing file means no remote values.
    GameAnalytics(AnalyticsLog& log, const std::filesystem::path& remoteValues);

    void Initialize();
    bool initialized() const { return initialized_; }
    bool RemoteValuesReady() const { return initialized_; }
    // The remote value of `key`, or `fallback` when there is none.
    std::string RemoteValue(std::string_view key, std::string_view fallback = {}) const;
    // Raised when the remote values have arrived: on the first frame after the service was initialised.
    Event<> onRemoteValuesUpdated;
    // The session calls it every frame; it delivers the remote values that are due.
    void Tick();

    void Progression(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3,
                     std::optional<int> score = std::nullopt);
    void Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                  std::string_view itemId);
    void Ad(AdAction action, AdType type, std::string_view network, std::string_view placement);
    void Design(std::string_view eventName, std::optional<float> value = std::nullopt);
    // An ad impression's revenue, forwarded from the ads service.
    void AdImpression(std::string_view network, std::string_view placement, double revenue);

private:
    AnalyticsLog& log_;
    std::map<std::string, std::string, std::less<>> remote_;
    bool initialized_ = false;
    bool remoteDue_ = false;
};

class CloudAnalytics {
public:
    explicit CloudAnalytics(AnalyticsLog& log) : log_(log) {}

    // Reports whether the service can be used; here it always can, at once.
    void CheckDependencies(const std::function<void(bool available)>& done);
    bool available() const { return available_; }
    // Does nothing until the dependency check has passed.
    void LogEvent(std::string_view name, const AnalyticsFields& parameters = {});

private:
    AnalyticsLog& log_;
    bool available_ = false;
};

}  // namespace zirra
