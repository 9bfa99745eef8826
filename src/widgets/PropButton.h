#pragma once

#include "config/records/Data.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace vq {

// The coins that one use of an in-level prop costs, by the saved country.
int PropPrice(const Data& data, PropIndex prop);

// The button of one in-level prop (ui/prop-button), on the board or in an overlay over it.
class PropButton : public Component {
 public:
  // Shows the lock, the count held or the price, as the record has it.
  void Redraw(PropIndex prop);
  // The same, but with the lock shown only when it is not `open`.
  void Redraw(PropIndex prop, bool open);
  // A button that is not usable is greyed, and takes no tap.
  void SetUsable(bool usable);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> button_;
  Ref<Node> locked_;
  Ref<Node> nodeY_;  // the count's badge
  Ref<Node> nodeN_;  // the price's badge
  Ref<Text> count_;
  Ref<Text> price_;
  Ref<Text> unlock_;
};

}  // namespace vq
