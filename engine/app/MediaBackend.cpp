/*
 * Finds the media backend of the process and opens its shared library when none has registered
 * yet. The library answers through one shared slot: its code calls Register while dlopen runs, and
 * Load reads the slot afterwards. Get keeps the outcome of its first attempt, null included.
 */
#include "engine/app/MediaBackend.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

MediaBackend*& Registered() {
  // A function-local static is set up on first use, so a registration during static initialisation
  // finds it ready.
  static MediaBackend* backend = nullptr;
  return backend;
}

}  // namespace

void MediaBackend::Register(MediaBackend& backend) { Registered() = &backend; }

std::string MediaBackend::ModulePath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return MODULE_FILE;  // the loader's own search path
  return (exe.parent_path() / MODULE_FILE).string();
}

MediaBackend* MediaBackend::Load(const std::string& path) {
  MediaBackend* const before = Registered();
  // Emptied so that a backend found after dlopen comes from this module; both failure paths put
  // the former one back.
  Registered() = nullptr;
  // The module's code stays loaded for the rest of the run, so the handle is never closed.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    Debug::LogError("Cannot open {} ({}); windows, sound and screenshots need it", path,
                    why != nullptr ? why : "no reason given");
    Registered() = before;
    return nullptr;
  }
  MediaBackend* const loaded = Registered();
  if (loaded == nullptr) {
    Debug::LogError("{} was opened but holds no media backend; windows, sound and screenshots need it", path);
    Registered() = before;
  }
  return loaded;
}

MediaBackend* MediaBackend::Get() {
  static MediaBackend* const backend = Registered() != nullptr ? Registered() : Load(ModulePath());
  return backend;
}

}  // namespace engine
