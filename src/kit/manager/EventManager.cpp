/*
 * Keeps listeners by event name and calls them from a copy of the shared records, so a callback
 * may subscribe or remove while an event is being sent. Removal only empties a record's target;
 * the next Subscribe under that name erases such records.
 */
#include "kit/manager/EventManager.h"

#include "engine/core/Log.h"

namespace vq {

void EventManager::Subscribe(std::string_view name, Subscription subscription) {
  Listeners& listeners = listeners_[std::string(name)];
  std::erase_if(listeners, [](const auto& earlier) { return !earlier->target; });
  listeners.push_back(std::make_shared<Subscription>(std::move(subscription)));
}

void EventManager::Dispatch(std::string_view name, const EventArgs& args) {
  const auto found = listeners_.find(name);
  if (found == listeners_.end()) return;
  const Listeners walk(found->second.rbegin(), found->second.rend());
  for (const auto& subscription : walk) {
    if (!subscription->target) continue;
    Log::Debug("subArr.Count: {}", walk.size());
    // Emptied before the call, so a callback that emits the same event again is not run twice.
    if (subscription->once) subscription->target = nullptr;
    subscription->callback(args);
  }
}

void EventManager::RemoveByTarget(const Object* target) {
  for (const auto& [name, listeners] : listeners_) {
    for (const auto& subscription : listeners) {
      if (subscription->target.Get() == target) subscription->target = nullptr;
    }
  }
}

}  // namespace vq
