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
    const JsonValue terms = (*json)["terms_of_service_url"];
    if (terms.exists() && !terms.IsString())
        LogError("{}: terms_of_service_url is not a text", file.string());
    else if (terms.exists())
        settings.termsOfServiceUrl = terms.AsString();
    const JsonValue encryption = (*json)["save_encryption"];
    if (encryption.exists() && !encryption.IsBool())
        LogError("{}: save_encryption is not true or false", file.string());
    else if (encryption.exists())
        settings.saveEncryption = encryption.AsBool();
    const JsonValue key = (*json)["save_key"];
    if (key.exists() && (!key.IsNumber() || key.AsInt() <= 0 || key.AsInt() >= 0x400))
        LogError("{}: save_key is not a number from 1 to 1023", file.string());
    else if (key.exists())
        settings.saveKey = key.AsInt();
    return settings;
}

}  // namespace zirra
