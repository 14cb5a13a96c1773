/*
 * Reads the settings file over a set of defaults, one key at a time, so a wrong value costs only
 * its own setting and the rest still load.
 */
#include "app/app_settings.h"

#include <utility>

#include "engine/data/json.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra {

AppSettings AppSettings::Load(const std::filesystem::path& file) {
    AppSettings settings;
    if (!PathExists(file)) return settings;
    const std::optional<std::string> text = ReadWholeFile(file);
    std::string error;
    // A file that exists but cannot be read takes the same path as broken JSON: no value, one log
    // line, defaults returned. In that case the error text is empty.
    const std::optional<JsonValue> json = text ? JsonValue::Parse(*text, &error) : std::nullopt;
    if (!json || !json->IsObject()) {
        LogError("{}: not a settings object {}", file.string(), error);
        return settings;
    }
    // Pairs each key with the field it fills, so a new address needs only its field and one entry
    // here.
    const std::pair<const char*, std::string*> addresses[] = {
        {"privacy_policy_url", &settings.privacyPolicyUrl}, {"terms_of_service_url", &settings.termsOfServiceUrl},
        {"store_package_id", &settings.storePackageId},     {"store_app_link", &settings.storeAppLink},
        {"store_web_address", &settings.storeWebAddress},   {"community_url", &settings.communityUrl}};
    for (const auto& [key, field] : addresses) {
        // An absent key keeps the default without a log line; only a present value of the wrong
        // type is reported.
        const JsonValue value = (*json)[key];
        if (value.exists() && !value.IsString())
            LogError("{}: {} is not a text", file.string(), key);
        else if (value.exists())
            *field = value.AsString();
    }
    const JsonValue encryption = (*json)["save_encryption"];
    if (encryption.exists() && !encryption.IsBool())
        LogError("{}: save_encryption is not true or false", file.string());
    else if (encryption.exists())
        settings.saveEncryption = encryption.AsBool();
    const JsonValue key = (*json)["save_key"];
    // The number check comes first, so AsInt() is asked only of numbers. 1 and 1023 pass; 0,
    // negative values and 1024 are logged and leave the default key.
    if (key.exists() && (!key.IsNumber() || key.AsInt() <= 0 || key.AsInt() >= 0x400))
        LogError("{}: save_key is not a number from 1 to 1023", file.string());
    else if (key.exists())
        settings.saveKey = key.AsInt();
    return settings;
}

}  // namespace zirra
