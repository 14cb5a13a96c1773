#pragma once

// The look of the game: its colours, its text sizes and the tones of its buttons. Screens take these from here
// and nowhere else, so the whole game changes together.

#include "engine/geometry.h"

namespace zirra::kit {

namespace colors {
inline constexpr Color Ink = Color::Hex(0x2B2250);
inline constexpr Color Violet = Color::Hex(0x6B3FE0);
inline constexpr Color Pink = Color::Hex(0xF0559B);
inline constexpr Color Green = Color::Hex(0x3FBF5A);
inline constexpr Color Gold = Color::Hex(0xFFC533);
inline constexpr Color Blue = Color::Hex(0x2FA8F0);
inline constexpr Color Orange = Color::Hex(0xFF8A3D);
inline constexpr Color Paper = Color::Hex(0xEFEBFB);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Grey = Color::Hex(0xB9B4C8);
inline constexpr Color Track = Color::Hex(0xE2DEEC);
// Secondary text on a white or paper card: ink, softened, still easy to read (grey is for what is switched off).
inline constexpr Color SoftInk = Color::Hex(0x2B2250, 0.65f);
// Dark glass: pills and round buttons over a background.
inline constexpr Color Glass = Color::Hex(0x2B2250, 0.45f);
// The dimmed world behind a popup.
inline constexpr Color Veil = Color::Hex(0x1B1533, 0.62f);
}  // namespace colors

// Text sizes in canvas units (the design is 1080 units across).
namespace sizes {
inline constexpr float Title = 104;
inline constexpr float Heading = 64;
inline constexpr float Body = 46;
inline constexpr float Small = 36;
inline constexpr float Tiny = 30;
// A button is at least this tall, and never less than 96 across.
inline constexpr float Button = 140;
inline constexpr float Radius = 36;
// How far a button's face stands above its lip, and sinks when pressed.
inline constexpr float Lip = 12;
}  // namespace sizes

// The colour families of buttons and badges.
enum class Tone { Violet, Pink, Green, Gold, Blue, Orange, White, Glass, Grey };

struct ToneColors {
    Color face, lip, text;
};
ToneColors Colors(Tone tone);

// Material icon glyphs, drawn with the icon face.
namespace icons {
inline constexpr const char* Back = "\xEE\x97\x84";      // arrow back
inline constexpr const char* Settings = "\xEE\xA2\xB8";  // gear
inline constexpr const char* Games = "\xEE\xA8\xA8";     // game pad
inline constexpr const char* Lock = "\xEE\xA2\x97";      // padlock
inline constexpr const char* Close = "\xEE\x97\x8D";     // cross
inline constexpr const char* Left = "\xEE\x97\x8B";      // chevron left
inline constexpr const char* Right = "\xEE\x97\x8C";     // chevron right
inline constexpr const char* Add = "\xEE\x85\x85";       // plus
}  // namespace icons

}  // namespace zirra::kit
