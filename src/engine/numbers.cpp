/*
 * Turns text into doubles and back. Parsing trims the blanks itself, since std::from_chars skips
 * none, and demands that the number fill the rest, so "5px" gives nothing.
 */
#include "engine/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace malasuerte {

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* const end = text.data() + text.find_last_not_of(blanks) + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // from_chars also reads "inf" and "nan", which the finiteness test turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 14).ptr};
}

}  // namespace malasuerte
