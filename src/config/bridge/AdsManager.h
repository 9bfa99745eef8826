#pragma once

#include <string>

#include "engine/async/Actor.h"
#include "engine/core/Service.h"
#include "platform/AdvertService.h"

namespace vq {

struct Platform;

// Starts the advert, attribution and analytics services, keeps an advert of each kind loaded, and passes
// on how adverts end and what they earn. Screens never call it.
class AdsManager : public Service<AdsManager>, public Actor {
 public:
  explicit AdsManager(const Platform& platform);

  // Once a frame: handles the advert service's events.
  void Update();

 private:
  // An interstitial or a rewarded video.
  struct Unit {
    AdvertKind kind;
    const std::string& id;
    int retryAttempt = 0;  // failed loads in a row
    JobHandle retry{};
  };

  void OnInitialised();
  void OnEvent(Unit& unit, const AdvertEvent& event);
  void OnHidden(const Unit& unit);
  void OnRevenue(const Unit& unit, double revenue);
  void Load(Unit& unit);

  const Platform& platform_;
  Unit interstitial_;
  Unit rewarded_;
  double maxAdRevenue_ = 0;      // US dollars not yet reported
  bool videoCompleted_ = false;  // the video on screen has granted its reward
};

}  // namespace vq
