#pragma once

// The idle game's short text of an amount: 750, 12.35K, 4.00M X2. Bands and limits are compared on the
// single-precision amount; above the 1e15 cap there is no text and a label keeps what it showed.

#include <optional>
#include <string>
#include <string_view>

namespace zirra::idle {

// The cap on every amount: the single-precision number nearest to 1e15.
inline constexpr float kAmountCap = 1e15f;

// Caps `value` at kAmountCap once it reaches it.
inline float Capped(float value) {
    return value >= kAmountCap ? kAmountCap : value;
}

enum class LargeValueForm {
    TwoDecimals,  // 12.35K
    Whole,        // 12K: the divided value is rounded too
};

// The amount in its band (plain up to 999, then K, M, B, T), then `suffix`; none above the cap.
std::optional<std::string> FormatLargeValue(float value, std::string_view suffix = {},
                                            LargeValueForm form = LargeValueForm::TwoDecimals);

// `shown` written in the band that `chooser` falls in: a never-bought building shows its next income in the
// band of its present one. None when `chooser` is above the cap.
std::optional<std::string> FormatInBand(float shown, float chooser, std::string_view suffix = {},
                                        LargeValueForm form = LargeValueForm::TwoDecimals);

// The shortest text that reads back as `value`, with a point: 12.5, 7, 0.25.
std::string GeneralNumber(float value);

}  // namespace zirra::idle
