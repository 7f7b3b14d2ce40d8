/*
 * Keeps a process-wide set of registered secrets and replaces each one found in a text with its
 * mask. Redaction covers what was registered before the call, so registration must come before
 * logging.
 */
#include "engine/platform/Secrets.h"

#include <set>

namespace engine {

namespace {
std::set<std::string>& Registered() {
  static std::set<std::string> secrets;
  return secrets;
}
}  // namespace

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return "(empty)";
  constexpr size_t SHOWN = 4;
  constexpr size_t SHORTEST_SHOWN = 9;
  // Nine characters show the first four, while eight give just "...(8 chars)".
  std::string head = secret.size() >= SHORTEST_SHOWN ? std::string(secret.substr(0, SHOWN)) : std::string();
  return head + "...(" + std::to_string(secret.size()) + " chars)";
}

void RegisterSecret(std::string_view secret) {
  // An empty entry would match at every position and keep the loop in RedactSecrets inserting
  // masks without end.
  if (!secret.empty()) Registered().insert(std::string(secret));
}

void ClearSecrets() { Registered().clear(); }

std::string RedactSecrets(std::string_view text) {
  std::string out(text);
  for (const auto& secret : Registered()) {
    std::string mask = MaskSecret(secret);
    // The search resumes after the mask, because a mask can contain the secret: "c" becomes "...(1
    // chars)", and searching that again would not end.
    for (size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + mask.size())) {
      out.replace(at, secret.size(), mask);
    }
  }
  return out;
}

}  // namespace engine
