#pragma once
// Keys and ids of outside-service accounts never reach the log in full. Code that loads such a
// value registers it; log writers that echo outside data pass their lines through RedactSecrets.

#include <string>
#include <string_view>

namespace engine {

// The first four characters, an ellipsis and the length ("ab12...(86 chars)"); texts of up to eight
// characters are hidden whole. The empty text stays "(empty)".
std::string MaskSecret(std::string_view secret);

// Remembers a secret for RedactSecrets (empty texts are ignored).
void RegisterSecret(std::string_view secret);
void ClearSecrets();
// The text with every registered secret replaced by its mask.
std::string RedactSecrets(std::string_view text);

}  // namespace engine
