#pragma once

#include <any>
#include <functional>
#include <typeinfo>

#include "engine/scene/Binder.h"

namespace vq {

// The base of every dialog: fades in the backdrop, pops the body in and out, and runs the hooks.
// It sits on the root of a <dialog> template, which is scaled to 1.2 while it is shown.
class PopupBase : public Component {
 public:
  enum class State { Hidden, Opening, Shown, Suspending, Suspended, Closing };

  // Run by the PopupManager.
  void Show(const std::any& options);

  // Closes this dialog, and no other, from any state. One that is suspended just never comes back; one that
  // is already closing or closed is left alone. A dialog closes itself with this.
  void Hide(bool suspended = false);

  [[nodiscard]] State GetState() const { return state_; }
  // Opening or shown.
  [[nodiscard]] bool IsOpen() const { return state_ == State::Opening || state_ == State::Shown; }

  // Set by the PopupManager; called once at the end of every close.
  std::function<void(bool suspended)> FinishCallback;

 protected:
  // Overrides of these three call the base.
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

  // The node is still inactive here, so routines cannot start yet; tweens and tasks can.
  virtual void ShowBefore(const std::any& /*options*/) {}
  // Not run when the dialog is closed during its opening.
  virtual void ShowAfter() {}
  virtual void HideBefore() {}
  virtual void HideAfter(bool /*suspended*/) {}

  // A dialog's own copy of its options; a default record when it was given none. Options of another type are
  // a caller's mistake: it is logged, and the dialog goes on with the default.
  template <class T>
  T OptionsAs(const std::any& options) const {
    if (const T* given = std::any_cast<T>(&options)) return *given;
    if (options.has_value()) ReportOptionsOfWrongType(typeid(T), options.type());
    return T{};
  }

  // The entrance of the body, for a dialog that shows something else first. Closing ends it.
  JobHandle PopIn();

  // Closes for good, with `animation` in place of the usual one.
  void HideWith(Task<> animation);

  // Whether this show is the return from a suspension, with the options of before.
  [[nodiscard]] bool IsResumed() const { return resumed_; }

  Ref<Node> maskDown_;  // the dark backdrop
  Ref<Node> content_;   // the body
  Ref<Node> maskUp_;    // blocks input while the dialog animates

  // Owns what belongs to one stay on screen: it all ends when the dialog has closed or been suspended.
  Actor visit_{"a dialog's visit"};

 private:
  void PlayOpening();
  void BeginClosing(State state);
  Task<> CloseAfter(Task<> animation);
  void FinalizeHide();
  void ReportOptionsOfWrongType(const std::type_info& asked, const std::type_info& given) const;

  Actor transition_{"a dialog's transition"};
  State state_ = State::Hidden;
  bool resumed_ = false;
};

}  // namespace vq
