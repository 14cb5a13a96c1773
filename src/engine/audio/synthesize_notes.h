#pragma once

// Turns a short note list into a sound clip: "C5 0.1, E5 0.1, G5 0.2" plays three notes of 0.1, 0.1 and 0.2
// seconds. A note is a letter A to G, an optional # or b, and an octave 0 to 8 (A4 is 440 Hz); "R" is a rest;
// notes joined by "+" sound together ("C4+E4+G4 0.5"). Every note rises and falls softly, so nothing clicks, and
// the whole is scaled to stay below full scale.

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio_device.h"

namespace zirra {

enum class Waveform { Sine, Triangle, Square, Saw };

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float volume = 0.5f;    // peak of one note, 0 to 1
    float attack = 0.01f;   // seconds to rise
    float release = 0.06f;  // seconds to fall at the end of each note
    float decay = 3;        // how fast a note fades while held, per second
    int sampleRate = 44100;
};

// The highest sample a synthesised clip reaches, as a share of full scale.
inline constexpr float kSynthPeak = 0.89f;

// The clip, or nothing with `error` set to what is wrong (the faulty note and its place in the list). Without an
// `error` to fill, the fault is logged.
std::optional<SoundClip> SynthesizeNotes(std::string_view notes, const SynthVoice& voice = {},
                                         std::string* error = nullptr);

// The frequency in Hz of a note name such as "A4" or "C#5", or nothing.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace zirra
