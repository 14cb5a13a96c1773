/*
 * Holds the shell's small calculations. The mute functions read and write the preference store,
 * and StepMusic carries its state from frame to frame in the MusicFade it is given; the rest work
 * from their arguments alone.
 */
#include "idle/shop/settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/data/preferences.h"

namespace zirra::idle {

MuteState LoadMuteState(const Preferences& prefs) {
    return {prefs.GetInt("IsMuted") == 1, prefs.GetInt("IsMutedSounds") == 1};
}

void SaveMuteState(const MuteState& mute, Preferences& prefs) {
    prefs.SetInt("IsMutedSounds", mute.isMutedSounds ? 1 : 0);
    prefs.SetInt("IsMuted", mute.isMuted ? 1 : 0);
    prefs.Save();
}

Color MuteButtonColor(bool muted) {
    return muted ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1};
}

namespace {
// Every byte but the unreserved ones as %XX.
std::string QueryEncoded(const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char is not valid for isalnum and would index kHex below zero
    // when shifted.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string WithQuery(const std::string& address, const std::string& packageId) {
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "id=" + QueryEncoded(packageId);
}
}  // namespace

StoreLinks StoreLinksFor(const std::string& packageId, const std::string& appLink, const std::string& webAddress) {
    StoreLinks links;
    if (packageId.empty()) return links;
    if (!appLink.empty()) links.app = WithQuery(appLink, packageId);
    if (!webAddress.empty()) {
        std::string base = webAddress;
        while (!base.empty() && base.back() == '/') base.pop_back();
        links.web = WithQuery(base + "/store/apps/details", packageId);
    }
    return links;
}

void StepMusic(MusicFade& f, bool battleTab, float seconds) {
    const int wanted = battleTab ? 1 : 0;
    // A tab change during a fade waits until that fade has ended. `playing` switches at the start,
    // so from here on it names the incoming track and 1 - playing the outgoing one.
    if (!f.isFading && wanted != f.playing) {
        f.isFading = true;
        f.elapsed = 0;
        f.outgoingStart = f.volume[size_t(f.playing)];
        f.playing = wanted;
        f.volume[size_t(wanted)] = 0;
        return;
    }
    if (!f.isFading) return;
    f.elapsed += seconds;
    // A fade time of 0 gives t = 1 without dividing and ends on this step. With a fade time of 1,
    // 0.25 s elapsed and a start volume of 1, the outgoing track is at 0.75 and the incoming one
    // at 0.25.
    const float t = std::clamp(f.fadeTime > 0 ? f.elapsed / f.fadeTime : 1.f, 0.f, 1.f);
    f.volume[size_t(1 - f.playing)] = f.outgoingStart * (1 - t);
    f.volume[size_t(f.playing)] = t;
    if (f.elapsed >= f.fadeTime) {
        f.volume[size_t(1 - f.playing)] = 0;
        f.volume[size_t(f.playing)] = 1;
        f.isFading = false;
    }
}

Viewport Letterbox(float aspect, float targetAspect) {
    const float a = aspect / targetAspect;
    // A window of 1.2 for a target of 1.6 gives a = 0.75: full width, height 0.75, and a bar of
    // 0.125 above and below. A wider window gets its bars at the sides.
    if (a < 1) return {0, (1 - a) / 2, 1, a};
    return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

Scale2 FitToScreen(float orthographicSize, float screenWidth, float screenHeight, float width, float height) {
    const float worldHeight = 2 * orthographicSize;
    const float worldWidth = screenHeight > 0 ? worldHeight / screenHeight * screenWidth : 0;
    return {width > 0 ? worldWidth / width : 1, height > 0 ? worldHeight / height : 1};
}

int NextPage(int index, int count) {
    return count > 0 ? (index + 1) % count : 0;
}
int PreviousPage(int index, int count) {
    // Adding `count` first keeps the remainder from going negative: page 0 of 5 gives 4 % 5 = 4.
    return count > 0 ? (index + count - 1) % count : 0;
}

float PulseAlpha(float seconds, float pulseSpeed) {
    return (std::sin(seconds * pulseSpeed) + 1) * 0.5f;
}

float ZoomUp(float scale, float maxScale) {
    return std::min(scale + 0.25f, maxScale);
}
float ZoomDown(float scale, float minScale) {
    return std::max(scale - 0.25f, minScale);
}

}  // namespace zirra::idle
