#pragma once

#include <set>

#include "platform/AdvertService.h"

namespace vq {

// Raises a mediation service's sequences of events with no advertiser behind it. A subclass decides what
// becomes of each advert.
class SimulatedAdverts : public AdvertService {
 public:
  void Initialise(const std::string& sdk_key) override;
  void Load(AdvertKind kind, const std::string& unit) override;
  bool IsReady(AdvertKind kind, const std::string& unit) override;
  void Show(AdvertKind kind, const std::string& unit) override;
  void CreateBanner(const std::string& unit) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  std::vector<AdvertEvent> TakeEvents() override;

  [[nodiscard]] bool IsBannerShown() const { return banner_shown_; }

 protected:
  // Whether there are adverts to be had.
  [[nodiscard]] virtual bool HasFill() const { return true; }
  // Puts a loaded advert on screen; false when that fails.
  virtual bool Display(AdvertKind kind) = 0;

  // Ends the advert on screen. `revenue` is in US dollars.
  void Close(bool watched_to_end, double revenue);
  [[nodiscard]] bool IsOnScreen() const { return on_screen_; }
  // Back to how it was before Initialise.
  void Forget();

 private:
  void Raise(AdvertEvent::Type type, AdvertKind kind, std::string error = {});

  std::set<AdvertKind> requested_;  // asked for and not yet used up
  bool on_screen_ = false;
  AdvertKind kind_on_screen_ = AdvertKind::Interstitial;
  bool banner_shown_ = false;
  std::vector<AdvertEvent> events_;
};

}  // namespace vq
