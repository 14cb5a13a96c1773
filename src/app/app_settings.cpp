#include "app/app_settings.h"

#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra {

AppSettings AppSettings::Load(const std::filesystem::path& file) {
    AppSettings settings;
    if (!PathExists(file)) return settings;
    const std::optional<std::string> text = ReadWholeFile(file);
    std::string error;
    const std::optional<JsonValue> json = text ? JsonValue::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        LogError("{}: not a settings object {}", file.string(), error);
        return settings;
    }
    const JsonValue privacy = (*json)["privacy_policy_url"];
    if (privacy.exists() && !privacy.IsString())
        LogError("{}: privacy_policy_url is not a text", file.string());
    else if (privacy.exists())
        settings.privacyPolicyUrl = privacy.AsString();
    return settings;
}

}  // namespace zirra
