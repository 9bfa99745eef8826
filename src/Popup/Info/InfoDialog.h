#pragma once

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Explains one feature of the home page. Either button closes it.
class InfoDialog : public PopupBase {
 protected:
  // `suffix` follows each of the three texts.
  InfoDialog(const char* title_key, const char* desc_key, const char* suffix = "")
      : title_key_(title_key), desc_key_(desc_key), suffix_(suffix) {}

 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void Close();

  const char* title_key_;
  const char* desc_key_;
  const char* suffix_;
  Ref<Text> itemLabelTitle_;
  Ref<Text> itemLabelMid_;
  Ref<Text> itemLabelPlay_;
};

class Bank : public InfoDialog {
 public:
  Bank() : InfoDialog("bank_title", "bank_desc", ":") {}
};

class BoxLevel : public InfoDialog {
 public:
  BoxLevel() : InfoDialog("boxLevel_title", "boxLevel_desc") {}
};

class BoxXingxing : public InfoDialog {
 public:
  BoxXingxing() : InfoDialog("boxXingxing_title", "boxXingxing_desc") {}
};

}  // namespace vq
