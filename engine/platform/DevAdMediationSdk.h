#pragma once
// Development ad SDK: logs every call (unit ids and the key masked), keeps the recent ones and succeeds at
// once, and lets a test script each format: loads that fail or finish on demand, and shows that complete,
// close early, fail to display or stay open until the test closes them.

#include <array>
#include <string>
#include <vector>

#include "engine/platform/AdMediationSdk.h"

namespace engine {

enum class DevLoadMode { Immediate, Manual };
enum class DevShowOutcome {
  Completed,      // displayed, reward (rewarded format), hidden
  ClosedEarly,    // displayed, hidden without a reward
  DisplayFailed,  // display failed
  StaysOpen       // displayed; CloseAd finishes it
};

class DevAdMediationSdk final : public AdMediationSdk {
 public:
  struct FormatScript {
    DevLoadMode loadMode = DevLoadMode::Immediate;
    int failNextLoads = 0;  // this many coming loads fail (after their mode's delay)
    DevShowOutcome showOutcome = DevShowOutcome::Completed;
  };

  // Start-up completes inside InitializeSdk unless this is false (then CompleteInitialization()).
  bool autoInitialize = true;

  FormatScript& Script(AdFormat format) { return _formats[Index(format)].script; }
  void CompleteInitialization();
  // Finishes the oldest pending load of a Manual format; false when none is pending.
  bool CompleteLoad(AdFormat format, bool success);
  // Finishes a StaysOpen show; false when no ad of that format is open.
  bool CloseAd(AdFormat format, bool rewardEarned);
  void PayRevenue(AdFormat format, const std::string& networkName, const std::string& adFormat,
                  double revenue);
  // Makes the format ready (or not) without a load, as if the SDK had cached one.
  void SetReady(AdFormat format, bool ready);

  int loadRequests(AdFormat format) const { return _formats[Index(format)].loadRequests; }
  int showRequests(AdFormat format) const { return _formats[Index(format)].showRequests; }
  int pendingLoads(AdFormat format) const { return _formats[Index(format)].pendingLoads; }
  bool isOpen(AdFormat format) const { return _formats[Index(format)].open; }
  const std::string& lastUnitId(AdFormat format) const { return _formats[Index(format)].unitId; }
  bool bannerCreated() const { return _formats[Index(AdFormat::Banner)].created; }
  bool bannerVisible() const { return _bannerVisible; }
  bool hasUserConsent() const { return _hasUserConsent; }
  bool isAgeRestrictedUser() const { return _isAgeRestrictedUser; }
  bool doNotSell() const { return _doNotSell; }
  const std::string& sdkKey() const { return _sdkKey; }
  bool mediationDebuggerShown() const { return _debuggerShown; }
  // Every call, in order, as logged.
  const std::vector<std::string>& calls() const { return _calls; }

  void SetHasUserConsent(bool consent) override;
  void SetIsAgeRestrictedUser(bool restricted) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }
  void LoadAd(AdFormat format, const std::string& adUnitId) override;
  bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowAd(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
  void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;
  void ShowMRec(const std::string& adUnitId) override;
  void HideMRec(const std::string& adUnitId) override;
  void ShowMediationDebugger() override;

  static const char* FormatName(AdFormat format);

 private:
  struct FormatState {
    FormatScript script;
    std::string unitId;
    bool ready = false;
    bool open = false;
    bool created = false;
    int loadRequests = 0;
    int showRequests = 0;
    int pendingLoads = 0;
  };
  static size_t Index(AdFormat format) { return static_cast<size_t>(format); }
  void Note(const std::string& line);
  void FinishLoad(AdFormat format, bool success);
  AdInfo Info(AdFormat format) const;

  std::array<FormatState, 5> _formats;
  std::vector<std::string> _calls;
  std::string _sdkKey;
  bool _hasUserConsent = false;
  bool _isAgeRestrictedUser = false;
  bool _doNotSell = false;
  bool _initialized = false;
  bool _initializing = false;
  bool _bannerVisible = false;
  bool _debuggerShown = false;
};

}  // namespace engine
