#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace vq {

// The captions of the home screen's three tabs.
class MainMenuBottom : public Component {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;

  void RefreshLabel_bottom();
  // A tab always has a caption: `defaultText` stands in for a text that the language lacks.
  static void UpdateLabel(Text& label, const char* langChar, const char* defaultText);

  Ref<Text> itemLabelShop_;
  Ref<Text> itemLabelHome_;
  Ref<Text> itemLabelTheme_;
};

}  // namespace vq
