#pragma once

#include <cassert>

namespace vq {

// Makes a member of the App reachable as T::Instance() for as long as it lives.
template <class T>
class Service {
 public:
  // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): it is deleted
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Instance() {
    assert(instance_ != nullptr);
    return static_cast<T&>(*instance_);
  }

 private:
  friend T;

  Service() {
    assert(instance_ == nullptr);
    instance_ = this;
  }
  ~Service() { instance_ = nullptr; }

  static inline Service* instance_ = nullptr;
};

}  // namespace vq
