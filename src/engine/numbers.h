#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace malasuerte {

// Both are the same in every locale.

/// The finite decimal number that the text holds, with nothing but blanks around it.
std::optional<double> parseNumber(std::string_view text);
/// As "%.14g" writes it.
std::string formatNumber(double number);

}  // namespace malasuerte
