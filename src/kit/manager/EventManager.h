#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace vq {

// The payload of an event.
struct EventArgs {
  std::vector<std::any> values;  // texts are std::string

  // None when there is no such element or it is of another type.
  template <class T>
  [[nodiscard]] const T* Get(size_t index = 0) const {
    return index < values.size() ? std::any_cast<T>(&values[index]) : nullptr;
  }
};

// The bus of named events, by which screens that do not know each other talk.
class EventManager : public Service<EventManager> {
 public:
  EventManager() = default;

  // `callback` is a method of `target` or a lambda, and takes nothing or a const EventArgs&.
  // The subscription ends with its target.
  template <class Callback, std::derived_from<Object> Target>
  void On(std::string_view name, Callback callback, Target* target, bool once = false) {
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      On(name, std::bind_front(callback, target), target, once);
    } else if constexpr (std::is_invocable_v<Callback, const EventArgs&>) {
      static_assert(std::is_void_v<std::invoke_result_t<Callback, const EventArgs&>>);
      Subscribe(name, {std::move(callback), static_cast<const Object*>(target), once});
    } else {
      On(name, [callback](const EventArgs&) mutable { return callback(); }, target, once);
    }
  }

  // Calls the listeners, newest first. One that is added meanwhile is not called, nor one that is removed.
  // A listener's exception ends the walk and reaches the caller.
  template <class... Values>
  void Emit(std::string_view name, const Values&... values) {
    Dispatch(name, {{Box(values)...}});
  }

  void RemoveByTarget(const Object* target);

 private:
  struct Subscription {
    std::function<void(const EventArgs&)> callback;
    Ref<const Object> target;  // empty once it is removed
    bool once = false;
  };
  using Listeners = std::vector<std::shared_ptr<Subscription>>;  // oldest first

  template <class T>
  static std::any Box(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return value;
    }
  }

  void Subscribe(std::string_view name, Subscription subscription);
  void Dispatch(std::string_view name, const EventArgs& args);

  std::map<std::string, Listeners, std::less<>> listeners_;
};

}  // namespace vq
