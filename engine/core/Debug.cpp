/*
 * Copies each log line to every living LogCapture, then offers it to one spdlog console logger,
 * which drops lines below its level. Captures enter a shared list when constructed and leave it
 * when destroyed. Nothing here locks and the logger is spdlog's single-threaded kind, so logging
 * and captures belong on one thread.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

std::vector<LogCapture*>& Captures() {
  // Built on first call, so a capture or log line during static initialization finds it ready.
  static std::vector<LogCapture*> captures;
  return captures;
}

spdlog::logger& Console() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_st("engine");
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

// The limit counts input bytes, not output: with limit 2, "a", newline, "b" gives a, \n and then
// "...". Text of exactly `limit` bytes gets no dots.
std::string LogExcerpt(std::string_view text, size_t limit) {
  std::string out;
  size_t shown = 0;
  for (char c : text) {
    if (shown >= limit) {
      out += "...";
      break;
    }
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters;
    // unsigned, they are copied unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      constexpr const char* HEX = "0123456789abcdef";
      out += "\\x";
      // High digit first: byte 0x1b becomes \x1b.
      out += HEX[u >> 4];
      out += HEX[u & 0xf];
    } else {
      out += c;
    }
    ++shown;
  }
  return out;
}

void Debug::Write(LogLevel level, std::string_view text) {
  for (LogCapture* c : Captures()) c->_lines.push_back({level, std::string(text)});
  // Passed as an argument, so braces inside the text are not read as format fields.
  Console().log(ToSpd(level), "{}", text);
}

bool Debug::Heard(LogLevel level) { return !Captures().empty() || Console().should_log(ToSpd(level)); }

void Debug::SetConsoleLevel(LogLevel level) { Console().set_level(ToSpd(level)); }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
  auto& c = Captures();
  // Removes by identity, so captures may end in any order.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

std::string LogCapture::Text() const {
  std::string out;
  for (const auto& l : _lines) {
    out += l.text;
    out += '\n';
  }
  return out;
}

}  // namespace engine
