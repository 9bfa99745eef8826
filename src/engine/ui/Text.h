#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace vq {

// Words in its node's rectangle.
class Text : public Component {
 public:
  [[nodiscard]] std::string GetText() const;
  void SetText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }

  // Shows the text of that key, in the language of the moment, until something else is set.
  void SetKey(std::string key);
  [[nodiscard]] const std::string& Key() const { return key_; }

  [[nodiscard]] const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetColor(Color color);

 private:
  bool Paint(DrawItem& item) const override;

  std::string text_;
  std::string key_;
  TextStyle style_;
  // Kept from frame to frame, as draw lists compare text by identity.
  mutable std::shared_ptr<const TextBlock> block_;
  mutable int block_revision_ = 0;
};

}  // namespace vq
