/*
 * Plays the services around the game: public settings choose the answers, and public lists record
 * the requests. HTTP callbacks, Java messages and advert events are queued until the game polls or
 * takes them, so they arrive on a later call and not inside the request. Reset empties those
 * queues between runs.
 */
#include "ScriptedWorld.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/desktop/SystemClock.h"

namespace vq {

int VirtualClock::UtcOffsetSeconds(int64_t unix_seconds) const { return LocalUtcOffsetSeconds(unix_seconds); }

void ScriptedHttp::Get(const std::string& url, Callback done) {
  urls.push_back(url);
  pending_.push_back(std::move(done));
}

void ScriptedHttp::Poll() {
  // The list is emptied before the callbacks run, so a callback may call Get again; that request
  // waits for the next Poll. The response is the one set now, not at the time of Get.
  for (const Callback& done : std::exchange(pending_, {})) {
    if (done) done(response);
  }
}

void ScriptedJava::Post(std::string method, std::optional<std::string> text) {
  messages_.push_back({std::move(method), std::move(text)});
}

bool ScriptedJava::IsNetworkAvailable() {
  Record("IsNetworkAvailable");
  return network;
}

std::string ScriptedJava::GetCountry() {
  Record("GetCountry");
  return country;
}

void ScriptedJava::BuyItem(const std::string& product) {
  // Recording comes first because it may throw, and then no purchase message is posted.
  Record("buyItem", product);
  switch (purchase) {
    case Purchase::Ok:
      Post("BuySucc", product);
      Post("BuySuccEvent", product);
      break;
    case Purchase::Cancel:
      Post("BuyCancle");
      break;
    case Purchase::Fail:
      Post("BuyFail");
      break;
    case Purchase::Silent:
      break;
  }
}

void ScriptedJava::Vibrate(int milliseconds, int amplitude) {
  Record("vibrate", std::to_string(milliseconds) + " " + std::to_string(amplitude));
}

void ScriptedJava::Record(const std::string& method, const std::string& argument) {
  calls.push_back({method, argument});
  if (throws) throw std::runtime_error("the Java call " + method + " failed");
}

void ScriptedAdverts::Load(AdvertKind kind, const std::string& unit) {
  loads.push_back(kind);
  SimulatedAdverts::Load(kind, unit);
}

std::vector<AdvertEvent> ScriptedAdverts::TakeEvents() {
  // While an advert is held, other events still pass, but it is not closed and the late ones stay
  // queued.
  if (held) return SimulatedAdverts::TakeEvents();
  Close(outcome == Outcome::Complete, revenue);
  std::vector<AdvertEvent> events = SimulatedAdverts::TakeEvents();
  std::ranges::move(std::exchange(late, {}), std::back_inserter(events));
  return events;
}

bool ScriptedAdverts::Display(AdvertKind kind) {
  // A failed display is not recorded, so the list holds only adverts that came up.
  if (outcome == Outcome::Fail) return false;
  shown.push_back(kind);
  return true;
}

Platform ScriptedWorld::MakePlatform(SettingsStore& store, std::filesystem::path asset_folder,
                                     uint64_t seed) {
  return {store, clock, http, java, adverts, attribution, analytics, audio, config, std::move(asset_folder),
          seed};
}

void ScriptedWorld::Reset() {
  http.Reset();
  java.Reset();
  adverts.Reset();
  audio.StopMusic();
}

}  // namespace vq
