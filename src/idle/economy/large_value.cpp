/*
 * Shortens amounts for labels by picking the first band whose limit holds the amount, then
 * dividing and adding its letter. The bands must stay in rising order for that search to work.
 */
#include "idle/economy/large_value.h"

#include <array>
#include <cmath>

namespace zirra::idle {
namespace {

struct Band {
    float limit;    // the band's largest amount
    float divisor;  // what a shown number is counted in
    std::string_view letter;
};

constexpr std::array<Band, 5> kBands{{
    {999.f, 1.f, ""},
    {999'999.f, 1e3f, "K"},
    {1e9f, 1e6f, "M"},
    {1e12f, 1e9f, "B"},
    {kAmountCap, 1e12f, "T"},
}};

}  // namespace

std::optional<std::string> FormatInBand(float shown, float chooser, std::string_view suffix, LargeValueForm form) {
    for (size_t i = 0; i < kBands.size(); ++i) {
        const Band& band = kBands[i];
        // Written as a negation so that NaN skips every band and yields no text. The choice
        // precedes rounding: 999.5 is above 999 and shows as 1.00K, while 999,999 stays in K as
        // 1000.00K.
        if (!(chooser <= band.limit)) continue;
        float counted = shown / band.divisor;
        if (i == 0 || form == LargeValueForm::Whole) return fmt::format("{:.0f}{}{}", counted, band.letter, suffix);
        return fmt::format("{:.2f}{}{}", counted, band.letter, suffix);
    }
    return std::nullopt;
}

std::optional<std::string> FormatLargeValue(float value, std::string_view suffix, LargeValueForm form) {
    return FormatInBand(value, value, suffix, form);
}

std::string GeneralNumber(float value) {
    return fmt::format("{}", value);
}

}  // namespace zirra::idle
