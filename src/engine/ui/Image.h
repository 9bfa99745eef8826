#pragma once

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace vq {

// A picture, or a plain colour, over its node's rectangle.
class Image : public Component {
 public:
  [[nodiscard]] const Sprite* GetSprite() const { return picture_.sprite; }
  // None draws nothing. The node keeps its size.
  void SetSprite(const Sprite* sprite) { picture_.sprite = sprite; }
  // An address that the catalogue lacks is logged, and draws nothing.
  void SetSprite(std::string_view address);
  // Gives the node the picture's own size.
  void FitNodeToSprite();

  // Fills the rectangle with the tint while there is no sprite.
  void SetPlain(bool plain) { plain_ = plain; }
  void SetTiled(bool tiled) { picture_.tiled = tiled; }

  [[nodiscard]] Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // The share of the width that shows, from the left.
  [[nodiscard]] float Fill() const { return picture_.fill; }
  void SetFill(float fill) { picture_.fill = fill > 0 ? std::min(fill, 1.0f) : 0; }

 private:
  bool Paint(DrawItem& item) const override;

  Picture picture_;
  Color tint_;
  bool plain_ = false;
};

}  // namespace vq
