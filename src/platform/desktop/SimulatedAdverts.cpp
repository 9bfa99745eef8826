/*
 * Plays an advert network in memory: calls change a few flags and queue events, which TakeEvents
 * hands over and clears. Show needs a Load of the same kind before it and uses it up. A derived
 * class then displays the advert, and Close reports its end.
 */
#include "platform/desktop/SimulatedAdverts.h"

#include <utility>

namespace vq {

using enum AdvertEvent::Type;

void SimulatedAdverts::Initialise(const std::string& /*sdk_key*/) { Raise(Initialised, {}); }

void SimulatedAdverts::Load(AdvertKind kind, const std::string& /*unit*/) {
  // Recorded even without fill, so the kind becomes ready if HasFill later turns true.
  requested_.insert(kind);
  if (HasFill()) {
    Raise(Loaded, kind);
  } else {
    Raise(LoadFailed, kind, "No advert is available");
  }
}

bool SimulatedAdverts::IsReady(AdvertKind kind, const std::string& /*unit*/) {
  return HasFill() && requested_.contains(kind);
}

void SimulatedAdverts::Show(AdvertKind kind, const std::string& unit) {
  // Read before the request is erased; a failed Show uses the request up too.
  const bool ready = IsReady(kind, unit) && !on_screen_;
  requested_.erase(kind);
  if (!ready || !Display(kind)) {
    Raise(DisplayFailed, kind, "The advert could not be displayed");
    return;
  }
  on_screen_ = true;
  kind_on_screen_ = kind;
  Raise(Displayed, kind);
}

void SimulatedAdverts::CreateBanner(const std::string& unit) { Load(AdvertKind::Banner, unit); }

void SimulatedAdverts::ShowBanner(const std::string& /*unit*/) { banner_shown_ = true; }

void SimulatedAdverts::HideBanner(const std::string& /*unit*/) { banner_shown_ = false; }

std::vector<AdvertEvent> SimulatedAdverts::TakeEvents() { return std::exchange(events_, {}); }

void SimulatedAdverts::Close(bool watched_to_end, double revenue) {
  // A second Close, or one after Forget, does nothing, so a reward is given once.
  if (!std::exchange(on_screen_, false)) return;
  Raise(RevenuePaid, kind_on_screen_);
  // Raise queues zero revenue, so the amount goes into that event before another follows.
  events_.back().revenue = revenue;
  if (watched_to_end && kind_on_screen_ == AdvertKind::Rewarded) Raise(ReceivedReward, kind_on_screen_);
  // Hidden comes last, so the reward is already known when it is handled.
  Raise(Hidden, kind_on_screen_);
}

void SimulatedAdverts::Forget() {
  requested_.clear();
  events_.clear();
  on_screen_ = false;
  banner_shown_ = false;
}

void SimulatedAdverts::Raise(AdvertEvent::Type type, AdvertKind kind, std::string error) {
  events_.push_back({.type = type, .kind = kind, .revenue = 0, .error = std::move(error)});
}

}  // namespace vq
