/*
 * Turns typed analytics calls into named fields and passes them to the shared log, under service
 * `game` or `cloud`. `GameAnalytics` also reads remote values from a file when it is built, but
 * serves them only after `Initialize`, and announces them on the next `Tick`. Its events are
 * written whether or not it is initialised, whereas `CloudAnalytics` drops events until its check
 * has run.
 */
#include "services/analytics.h"

#include <utility>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra {

// These names are written to the log as they stand, so changing one changes the recorded data. The
// empty text after the switch is reached only by a value outside the enum.
const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "";
}

const char* ToString(ResourceFlow flow) {
    return flow == ResourceFlow::Source ? "Source" : "Sink";
}

const char* ToString(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
    }
    return "";
}

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Undefined:
            return "Undefined";
        case AdType::Video:
            return "Video";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Playable:
            return "Playable";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::OfferWall:
            return "OfferWall";
        case AdType::Banner:
            return "Banner";
        case AdType::AppOpen:
            return "AppOpen";
    }
    return "";
}

// A file that cannot be opened leaves the map empty without a warning; content that is not a JSON
// object leaves it empty with one.
GameAnalytics::GameAnalytics(AnalyticsLog& log, const std::filesystem::path& remoteValues) : log_(log) {
    std::ifstream in(remoteValues, std::ios::binary);
    if (!in) return;
    std::stringstream bytes;
    bytes << in.rdbuf();
    // With `false` for exceptions, bad JSON comes back as a discarded value instead of throwing.
    const auto json = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        LogWarning("The remote values {} are not a JSON object", remoteValues.string());
        return;
    }
    // Strings are taken as they are, because `dump` would wrap them in quotes. Other values become
    // their JSON text: 5 turns into "5" and true into "true".
    for (auto& [key, value] : json.items()) remote_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

// Repeated calls do nothing, so the log gets one `initialize` line and the values are announced
// once. The event waits for `Tick`, which leaves callers time to subscribe after this call.
void GameAnalytics::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    remoteDue_ = true;
    log_.Write("game", "initialize", {});
}

void GameAnalytics::Tick() {
    // The flag is cleared before the event is raised, so a handler that calls `Tick` again does
    // not raise it twice.
    if (!std::exchange(remoteDue_, false)) return;
    onRemoteValuesUpdated.Invoke();
}

std::string GameAnalytics::RemoteValue(std::string_view key, std::string_view fallback) const {
    // The values are already in memory here, yet callers get the fallback until `Initialize`.
    // After that they can be read even before the update event.
    if (!initialized_) return std::string(fallback);
    auto it = remote_.find(key);
    return it == remote_.end() ? std::string(fallback) : it->second;
}

void GameAnalytics::Progression(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3,
                                std::optional<int> score) {
    AnalyticsFields fields = {{"status", std::string(ToString(status))},
                              {"progression01", std::string(p1)},
                              {"progression02", std::string(p2)},
                              {"progression03", std::string(p3)}};
    // Presence decides, not the number, so a score of 0 is still written while a missing one adds
    // no field. The cast selects the integer alternative of `AnalyticsValue`.
    if (score) fields.push_back({"score", int64_t(*score)});
    log_.Write("game", "progression", fields);
}

// The amount is logged as given, and `flow` tells gains from spending. Widening the float to
// double shows its real precision: 0.1f is written as 0.10000000149011612.
void GameAnalytics::Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                             std::string_view itemId) {
    log_.Write("game", "resource",
               {{"flow", std::string(ToString(flow))},
                {"currency", std::string(currency)},
                {"amount", double(amount)},
                {"itemType", std::string(itemType)},
                {"itemId", std::string(itemId)}});
}

void GameAnalytics::Ad(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    log_.Write("game", "ad",
               {{"action", std::string(ToString(action))},
                {"adType", std::string(ToString(type))},
                {"network", std::string(network)},
                {"placement", std::string(placement)}});
}

void GameAnalytics::Design(std::string_view eventName, std::optional<float> value) {
    AnalyticsFields fields = {{"eventId", std::string(eventName)}};
    if (value) fields.push_back({"value", double(*value)});
    log_.Write("game", "design", fields);
}

void GameAnalytics::AdImpression(std::string_view network, std::string_view placement, double revenue) {
    log_.Write("game", "impression",
               {{"network", std::string(network)}, {"placement", std::string(placement)}, {"revenue", revenue}});
}

void CloudAnalytics::CheckDependencies(const std::function<void(bool)>& done) {
    // Set before `done` runs, so events logged from inside the callback are kept.
    available_ = true;
    if (done) done(true);
}

void CloudAnalytics::LogEvent(std::string_view name, const AnalyticsFields& parameters) {
    // Events that come too early are dropped, not queued for later.
    if (!available_) return;
    log_.Write("cloud", name, parameters);
}

}  // namespace zirra
