/*
 * Builds the session's services and registers the address of each one in a world's service table.
 * The table gets plain pointers to members, so this object must stay in place for as long as a
 * world uses them.
 */
#include "scenes/session_services.h"

#include "engine/services.h"

namespace zirra {

// Members are built in the order the struct declares them, not the order written here.
// `analyticsLog` must stay declared before the two analytics services that take it, and `device`
// before `notifications`.
SessionServices::SessionServices(const Clock& clock, Preferences& preferences, const std::filesystem::path& dataDir,
                                 const std::filesystem::path& contentDir)
    : settings(AppSettings::Load(contentDir / "settings.json")),
      localization(contentDir / "localization", &preferences),
      analyticsLog(dataDir / "analytics.jsonl", clock),
      gameAnalytics(analyticsLog, contentDir / "remote_values.json"),
      cloudAnalytics(analyticsLog),
      notifications(clock, device),
      dailyReward(clock, preferences) {}

void SessionServices::ProvideTo(Services& services) {
    services.Provide(&settings);
    services.Provide(&localization);
    services.Provide(&analyticsLog);
    services.Provide(&gameAnalytics);
    services.Provide(&cloudAnalytics);
    services.Provide(&device);
    services.Provide(&notifications);
    services.Provide(&dailyReward);
    services.Provide(&ratePrompt);
    services.Provide(&ads);
    services.Provide(&social);
    services.Provide(&haptics);
}

}  // namespace zirra
