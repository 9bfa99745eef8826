/*
 * Shows either fixed words or the translation of a key, and keeps the block that is drawn. The
 * setters drop that block, and Paint builds a new one when it needs it.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Language.h"

namespace vq {

std::string Text::GetText() const { return key_.empty() ? text_ : Language::Instance().Translate(key_); }

void Text::SetText(std::string text) {
  // While a key is set text_ is empty, so without the first test SetText("") would leave the key
  // in place.
  if (key_.empty() && text == text_) return;
  text_ = std::move(text);
  key_.clear();
  block_.reset();
}

void Text::SetKey(std::string key) {
  text_.clear();
  key_ = std::move(key);
  block_.reset();
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) block_.reset();
}

void Text::SetColor(Color color) {
  TextStyle style = style_;
  style.color = color;
  SetStyle(style);
}

bool Text::Paint(DrawItem& item) const {
  const int revision = Language::Instance().Revision();
  // A new size or a new language makes the block stale too.
  if (!block_ || block_->box != GetNode().Size() || block_revision_ != revision) {
    block_ = std::make_shared<const TextBlock>(TextBlock{GetText(), style_, GetNode().Size()});
    block_revision_ = revision;
  }
  item.content = block_;
  return !block_->text.empty();
}

}  // namespace vq
