/*
 * Fills in labels, a progress bar and goods pictures for collections, using the records and nodes
 * it is given.
 */
#include "widgets/Collection.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/tables/GoodsTables.h"
#include "engine/ui/Image.h"

namespace vq {
namespace {

constexpr float kGoodMargin = 30;

}  // namespace

std::string CollectionTitle(const Commodity& collection) {
  // A key "title_7" gives "SKU7". Without an underscore npos + 1 wraps to 0, and the whole key is
  // used.
  return "SKU" + collection.keyTitle.substr(collection.keyTitle.find('_') + 1);
}

void ShowCollectionProgress(const Node& process, const Commodity& collection) {
  const size_t collected = collection.achieveCur.goods.size();
  const size_t total = collection.achieveCfg.goods.size();
  process.At("bar").Get<Image>().SetFill(static_cast<float>(collected) / static_cast<float>(total));
  process.At("label").Get<Text>().SetText(fmt::format("{}/{}", collected, total));
}

void ShowGood(Node& icon, int goodId) {
  Image& image = icon.Get<Image>();
  image.SetSprite(GoodPicture(ConfigGood::byId().at(goodId).name));
  image.FitNodeToSprite();
  // In a parent 200 square the room is 170, so a picture of 340 by 170 is scaled by 0.5.
  const Vec2 room = icon.Parent()->Size() - Vec2{kGoodMargin, kGoodMargin};
  icon.SetScale(std::min(room.x / icon.Size().x, room.y / icon.Size().y));
}

}  // namespace vq
