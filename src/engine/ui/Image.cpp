/*
 * Finds the picture for an address in the catalogue, and fills in the draw item that shows it.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"

namespace vq {

void Image::SetSprite(std::string_view address) {
  picture_.sprite = Catalogue::Instance().FindSprite(address);
  if (picture_.sprite == nullptr) Log::Error("{}: no picture at \"{}\"", DebugName(), address);
}

void Image::FitNodeToSprite() {
  if (picture_.sprite != nullptr) GetNode().SetSize(picture_.sprite->size);
}

bool Image::Paint(DrawItem& item) const {
  item.content = picture_;
  item.tint = tint_;
  // False means there is nothing to draw: neither picture nor plain colour, no fill, or an empty
  // rectangle.
  return (plain_ || picture_.sprite != nullptr) && picture_.fill > 0 && !item.rect.IsEmpty();
}

}  // namespace vq
