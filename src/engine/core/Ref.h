#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace vq {

// Anything that a Ref can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  // What the log calls it.
  [[nodiscard]] virtual std::string DebugName() const = 0;

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A pointer that reads as empty once its target is gone. Going through an empty one throws, which ends the
// callback or routine at fault with a log line and leaves the game running.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  [[nodiscard]] T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* target = Get();
    if (target == nullptr) throw std::logic_error("an empty reference was used");
    return *target;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace vq
