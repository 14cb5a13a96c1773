#pragma once

// The idle game's shell rules: the mute switches kept in the preference store, the music cross-fade by tab, the
// letterbox of a fixed aspect, paged texts, a pulsing outline and the talent zoom.

#include <array>
#include <string>

#include "engine/geometry.h"

namespace zirra {
class Preferences;
}

namespace zirra::idle {

struct MuteState {
    bool isMuted = false;        // music
    bool isMutedSounds = false;  // sound effects
};
MuteState LoadMuteState(const Preferences& prefs);
void SaveMuteState(const MuteState& mute, Preferences& prefs);
// A mute switch's face in every state but disabled: white while it plays, red while it is muted.
Color MuteButtonColor(bool muted);

// The rate button's two pages for a package id: the store app's own link form and, should that not open, the
// store's web product page under `webAddress`. The id is percent-encoded into the query, so nothing in it can
// change where the link leads; an empty id or address gives no link.
struct StoreLinks {
    std::string app, web;
};
StoreLinks StoreLinksFor(const std::string& packageId, const std::string& appLink, const std::string& webAddress);

// A cross-fade between the village's track and the battle's, by the visible tab.
struct MusicFade {
    float fadeTime = 1;  // seconds
    bool isFading = false;
    float elapsed = 0;
    float outgoingStart = 1;  // the outgoing track's volume when the fade began
    int playing = 0;          // the track that plays, or fades in: 0 village, 1 battle
    std::array<float, 2> volume{1, 0};
};
// Each frame: starts a fade toward the tab's track unless one runs, and steps a running one by `seconds`.
void StepMusic(MusicFade& fade, bool battleTab, float seconds);

// The viewport of a letterbox for a window of `aspect` (width over height) showing `targetAspect`.
struct Viewport {
    float x, y, width, height;
};
Viewport Letterbox(float aspect, float targetAspect);

// The scale that makes a sprite of `width` by `height` world units fill the view of an orthographic camera of
// half-height `orthographicSize` on a screen of `screenWidth` by `screenHeight` pixels.
struct Scale2 {
    float x, y;
};
Scale2 FitToScreen(float orthographicSize, float screenWidth, float screenHeight, float width, float height);

// The page after or before `index` of `count`, wrapping round.
int NextPage(int index, int count);
int PreviousPage(int index, int count);

// A pulsing outline's opacity, 0 to 1, `seconds` after it started.
float PulseAlpha(float seconds, float pulseSpeed = 1);

// The talent zoom: 0.25 a press, within the bounds.
float ZoomUp(float scale, float maxScale = 2);
float ZoomDown(float scale, float minScale = 0.5f);

}  // namespace zirra::idle
