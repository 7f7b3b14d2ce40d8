#pragma once
// The engine's debug log. Every line goes to the console sink (spdlog) and to any active LogCapture,
// so tests can assert on what was logged.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Longest excerpt of outside text (a value read from data, a remote value) quoted in a log line.
constexpr size_t MAX_EXCERPT_CHARS = 80;

// Text made safe for one log line: control characters escaped (so it cannot forge a line), cut to
// `limit` characters with "..." after a cut.
std::string LogExcerpt(std::string_view text, size_t limit = MAX_EXCERPT_CHARS);

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug final {
 public:
  static void Log(std::string_view text) { Write(LogLevel::Info, text); }
  static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
  static void LogVerbose(std::string_view text) { Write(LogLevel::Debug, text); }

  template <typename... Args>
  static void Log(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogError(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
  // Formats only when someone hears the line, so a verbose line in a frame costs nothing otherwise.
  template <typename... Args>
  static void LogVerbose(fmt::format_string<Args...> f, Args&&... args) {
    if (Heard(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
  // Whether a line of this level reaches the console or a capture.
  static bool Heard(LogLevel level);

  static void Write(LogLevel level, std::string_view text);
  // Lines below this level are dropped from the console (captures still see every line).
  static void SetConsoleLevel(LogLevel level);
};

// Collects every log line written while it lives (nested captures all see the lines).
class LogCapture final {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return _lines; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { _lines.clear(); }
  // Lines joined with newlines, for failure messages.
  std::string Text() const;

 private:
  friend class Debug;
  std::vector<LogLine> _lines;
};

}  // namespace engine
