/*
 * Lets the player pick a number of stars and opens the native rating page for the full five. Each
 * press stores the choice in xingNum_ and redraws the row from it.
 */
#include "Popup/Evaluate/Evaluate.h"

#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "kit/Common.h"
#include "kit/manager/AudioManager.h"

namespace vq {

void Evaluate::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("nodeXing", nodeXing_);
  bind.Handler("EventBtnXing", this, &Evaluate::EventBtnXing);
  bind.Handler("EventBtnSure", this, &Evaluate::EventBtnSure);
  bind.Handler("EventBtnExit", this, &Evaluate::EventBtnExit);
}

void Evaluate::ShowBefore(const std::any& /*options*/) { RefreshXingxing(); }

void Evaluate::EventBtnXing(const Click& click) {
  PlayClick();
  Node& star = *click.button.Parent();
  // Sibling indexes start at 0, so the third star gives 2 + 1 = 3. The stars must be the first
  // children of their parent, in order.
  xingNum_ = star.SiblingIndex() + 1;
  RefreshXingxing();
  Tween(star).Scale(1.25f, 0.08s).Scale(1, 0.16s).Ease(Ease::OutBack);
}

void Evaluate::EventBtnSure() {
  PlayClick();
  // Fewer stars, or none, just close the dialog and leave isEvaluate as it was.
  if (xingNum_ >= xingMax) {
    DataManager& state = DataManager::Instance();
    state.data.isEvaluate = true;
    state.SetData();
    NativeCall::Instance().EvaluateShow();
  }
  Hide();
}

void Evaluate::EventBtnExit() {
  PlayClick();
  Hide();
}

void Evaluate::RefreshXingxing() {
  for (int index = 0; const Node* star : Common::GetArrByName(nodeXing_, "xing")) {
    // With three chosen, indexes 0 to 2 are lit and 3 and 4 go dark.
    star->At("light").SetOpacity(index++ < xingNum_ ? 1 : 0);
  }
}

}  // namespace vq
