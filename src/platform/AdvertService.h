#pragma once

#include <string>
#include <vector>

namespace vq {

enum class AdvertKind { Interstitial, Rewarded, Banner };

struct AdvertEvent {
  enum class Type {
    Initialised,  // of the service as a whole: `kind` means nothing
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    ReceivedReward,
    RevenuePaid,
    Hidden,
  };

  Type type = Type::Initialised;
  AdvertKind kind = AdvertKind::Interstitial;
  double revenue = 0;  // US dollars, with RevenuePaid
  std::string error;   // with LoadFailed and DisplayFailed
};

// The advert mediation service. Outcomes come back as events, never from inside a call.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual void Initialise(const std::string& sdk_key) = 0;

  // Interstitials and rewarded videos.
  virtual void Load(AdvertKind kind, const std::string& unit) = 0;
  virtual bool IsReady(AdvertKind kind, const std::string& unit) = 0;
  virtual void Show(AdvertKind kind, const std::string& unit) = 0;

  // The banner lies at the bottom centre, on a transparent background, and starts hidden.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  // The events raised since the last call, oldest first.
  virtual std::vector<AdvertEvent> TakeEvents() = 0;
};

}  // namespace vq
