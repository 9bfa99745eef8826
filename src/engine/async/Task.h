#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Job.h"

namespace vq {

template <class T = void>
class Task;

namespace detail {

struct PromiseBase;

// Where a chain of awaiting tasks stands still, and what it waits for.
struct Suspension {
  PromiseBase* innermost = nullptr;
  std::function<bool()> is_ready;
};

struct PromiseBase {
  struct ResumeCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      const PromiseBase* caller = self.promise().caller;
      return caller != nullptr ? caller->handle : std::noop_coroutine();
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> handle;
  PromiseBase* caller = nullptr;
  Suspension* suspension = nullptr;
  std::optional<Ref<const Object>> self;  // of a member coroutine, which must not outlive it
  std::exception_ptr error;
};

template <class T>
struct ResultSlot {
  void return_value(T result) { value = std::move(result); }
  std::optional<T> value;
};

template <>
struct ResultSlot<void> {
  void return_void() {}
};

}  // namespace detail

// A coroutine. It does nothing until it is awaited, or handed to Actor::Spawn or Component::StartRoutine.
// Take arguments by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::ResultSlot<T> {
    promise_type() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(Self& object, Args&... /*args*/) {
      self.emplace(static_cast<const Object&>(object));
    }

    Task get_return_object() {
      handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
  };

  Task(Task&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (promise_ != nullptr) promise_->handle.destroy();
  }

  [[nodiscard]] bool await_ready() const { return false; }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    promise_->caller = &caller.promise();
    promise_->suspension = caller.promise().suspension;
    return promise_->handle;
  }

  T await_resume() {
    if (promise_->error) std::rethrow_exception(promise_->error);
    if constexpr (!std::is_void_v<T>) return std::move(*promise_->value);
  }

 private:
  friend class RoutineJob;

  explicit Task(promise_type* promise) : promise_(promise) {}

  promise_type* promise_;
};

// `co_await WaitUntil(test)` goes on at once if the test holds, and otherwise tries it once a frame.
class [[nodiscard]] WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> is_ready) : is_ready_(std::move(is_ready)) {}

  [[nodiscard]] bool await_ready() const { return is_ready_(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    *waiting.promise().suspension = {&waiting.promise(), std::move(is_ready_)};
  }

  void await_resume() const {}

 private:
  std::function<bool()> is_ready_;
};

WaitUntil Delay(Seconds time);
WaitUntil NextFrame();
WaitUntil operator co_await(const JobHandle& job);

// Runs `task` up to its first wait, then from the frame loop for as long as `owner` lives.
JobHandle StartTask(Object& owner, Task<> task);

}  // namespace vq
