#pragma once
// Strict readers of values that arrive as text from outside services. Each takes the whole text
// (surrounding spaces allowed) or nothing; none of them throws.

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Decimal 64-bit integer with an optional sign: " 05" gives 5, "-3" gives -3, "1.5" gives nothing.
std::optional<int64_t> ParseInt64Text(std::string_view text);
// Decimal or exponent form with an optional sign: "0.5", "-2", "1e-3".
std::optional<double> ParseDoubleText(std::string_view text);
// "true"/"false" in any letter case, and "1"/"0".
std::optional<bool> ParseBoolText(std::string_view text);

}  // namespace game
