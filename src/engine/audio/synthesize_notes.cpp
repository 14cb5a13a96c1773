/*
 * Parses a comma-separated note list and renders it as 16-bit samples. The text first becomes a
 * list of notes, then each note is written into one float buffer right after the note before it,
 * and last the buffer is scaled and converted. Parsing ends before any sound is made, so a bad
 * item gives an error and no clip. The level is settled at the end because the loudest sample is
 * known only then.
 */
#include "engine/audio/synthesize_notes.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/log.h"

namespace zirra {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

float Wave(Waveform wave, double phase) {
    // Keeps the fraction of the phase, so 2.25 cycles reads as 0.25 and the shapes below deal only
    // with 0 to 1.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return float(std::sin(2 * std::numbers::pi * cycle));
        case Waveform::Triangle:
            // Climbs from -1 at 0 to 1 at 0.5, then falls back: 0.25 and 0.75 both give 0.
            return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
        // Softened: the two harmonics after the first only.
        case Waveform::Square:
            return float((std::sin(2 * std::numbers::pi * cycle) + std::sin(6 * std::numbers::pi * cycle) / 3 +
                          std::sin(10 * std::numbers::pi * cycle) / 5) *
                         0.8);
        case Waveform::Saw:
            return float((std::sin(2 * std::numbers::pi * cycle) - std::sin(4 * std::numbers::pi * cycle) / 2 +
                          std::sin(6 * std::numbers::pi * cycle) / 3) *
                         0.6);
    }
    return 0;
}

struct Note {
    std::vector<float> frequencies;  // empty: a rest
    float seconds;
};

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    const char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    int octave = -1;
    const auto [end, ec] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // The octave must run to the end of the name, so "A4x" is refused.
    if (ec != std::errc{} || end != name.data() + name.size() || octave < 0 || octave > 8) return std::nullopt;
    // Semitones from A4, which is semitone 9 of octave 4. C5 gives 12 + 0 - 9 = 3, about 523.25
    // Hz; Cb4 gives 0 - 1 - 9 = -10, the same as B3.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return float(440.0 * std::pow(2.0, fromA4 / 12.0));
}

std::optional<SoundClip> SynthesizeNotes(std::string_view text, const SynthVoice& voice, std::string* error) {
    auto fail = [&](std::string message) -> std::optional<SoundClip> {
        if (error)
            *error = std::move(message);
        else
            LogError("[Synth] {}", message);
        return std::nullopt;
    };
    if (voice.sampleRate <= 0) return fail("the sample rate must be positive");

    std::vector<Note> notes;
    int place = 0;
    while (!Trim(text).empty()) {
        ++place;
        const size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        // A comma after the last item leaves no text and ends the loop, while an empty item
        // between two commas fails for want of a length.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const size_t space = item.find_first_of(" \t");
        if (space == std::string_view::npos) return fail(fmt::format("note {} \"{}\" has no length", place, item));
        const std::string_view pitch = Trim(item.substr(0, space));
        const std::string_view length = Trim(item.substr(space + 1));
        Note note{};
        const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), note.seconds);
        // Written as a negated test so that NaN, which from_chars can read, fails too.
        if (ec != std::errc{} || end != length.data() + length.size() || !(note.seconds > 0) || note.seconds > 60)
            return fail(fmt::format("note {} \"{}\" has a bad length", place, item));
        if (pitch != "R" && pitch != "r") {
            std::string_view rest = pitch;
            while (!rest.empty()) {
                const size_t plus = rest.find('+');
                const auto frequency = NoteFrequency(rest.substr(0, plus));
                if (!frequency) return fail(fmt::format("note {} \"{}\" is not a note", place, item));
                note.frequencies.push_back(*frequency);
                rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 1);
            }
        }
        notes.push_back(std::move(note));
    }
    if (notes.empty()) return fail("the note list is empty");

    const double rate = voice.sampleRate;
    std::vector<float> mix;
    for (const Note& note : notes) {
        const size_t count = size_t(std::lround(note.seconds * rate));
        const size_t start = mix.size();
        mix.resize(start + count, 0.f);
        if (note.frequencies.empty()) continue;
        // At least one sample long, so an attack of 0 does not divide by zero below.
        const double attack = std::max(1.0 / rate, double(voice.attack));
        // At most half the note: a note of 0.1 seconds with a release of 0.06 gets 0.05.
        const double release = std::min(double(voice.release), note.seconds / 2.0);
        // Shared among the notes of a chord, so three notes at volume 0.5 get about 0.167 each and
        // a chord does not grow louder with every note added.
        const float share = voice.volume / float(note.frequencies.size());
        for (size_t i = 0; i < count; ++i) {
            const double t = i / rate;
            double envelope = std::min(1.0, t / attack) * std::exp(-voice.decay * t);
            const double left = note.seconds - t;
            if (release > 0 && left < release) envelope *= left / release;
            float sample = 0;
            for (float f : note.frequencies) sample += Wave(voice.wave, f * t);
            mix[start + i] += float(sample * share * envelope);
        }
    }

    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // Only ever turns the clip down: a peak of 1.2 gives a gain of about 0.74, while a quieter mix
    // keeps its level and silence avoids a division by 0.
    const float gain = peak > kSynthPeak ? kSynthPeak / peak : 1;
    SoundClip clip;
    clip.sampleRate = voice.sampleRate;
    clip.samples.reserve(mix.size());
    for (float s : mix) clip.samples.push_back(int16_t(std::lround(std::clamp(s * gain, -1.f, 1.f) * 32767)));
    return clip;
}

}  // namespace zirra
