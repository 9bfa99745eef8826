/*
 * Fills a title, a description and a button from text keys that the subclass fixed in its
 * constructor, and closes on either button. The texts are looked up on every showing, and the
 * options are not used.
 */
#include "Popup/Info/InfoDialog.h"

#include "config/state/DataManager.h"
#include "kit/manager/AudioManager.h"

namespace vq {

void InfoDialog::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("itemLabelTitle", itemLabelTitle_);
  bind.Field("itemLabelMid", itemLabelMid_);
  bind.Field("itemLabelPlay", itemLabelPlay_);
  bind.Handler("EventBtnSure", this, &InfoDialog::Close);
  bind.Handler("EventBtnExit", this, &InfoDialog::Close);
}

void InfoDialog::ShowBefore(const std::any& /*options*/) {
  DataManager& state = DataManager::Instance();
  itemLabelTitle_->SetText(state.GetString(title_key_) + suffix_);
  itemLabelMid_->SetText(state.GetString(desc_key_) + suffix_);
  itemLabelPlay_->SetText(state.GetString("CONTINUE") + suffix_);
}

void InfoDialog::Close() {
  PlayClick();
  Hide();
}

}  // namespace vq
