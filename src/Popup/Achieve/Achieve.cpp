/*
 * Shows the collection handed over in the options and builds one cell for each of its configured
 * goods. It works on its own copy of the collection and saves nothing.
 */
#include "Popup/Achieve/Achieve.h"

#include <algorithm>

#include "kit/manager/AudioManager.h"
#include "widgets/Collection.h"

namespace vq {

void Achieve::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("itemLabelName", itemLabelName_);
  bind.Field("itemLabelTitle", itemLabelTitle_);
  bind.Field("itemProcess", itemProcess_);
  bind.Field("itemLayout", itemLayout_);
  bind.Field("itemCell", itemCell_);
  bind.Handler("EventBtnExit", this, &Achieve::EventBtnExit);
}

void Achieve::ShowBefore(const std::any& options) {
  const auto collection = OptionsAs<Commodity>(options);
  itemLabelName_->SetKey(collection.keyTitle);
  itemLabelTitle_->SetText(CollectionTitle(collection));
  ShowCollectionProgress(*itemProcess_, collection);
  // Removes the cells of an earlier showing, which would otherwise stay in front of the new ones.
  itemLayout_->DestroyChildren();
  for (const int id : collection.achieveCfg.goods) {
    InitCell(id, std::ranges::count(collection.achieveCur.goods, id) > 0);
  }
}

void Achieve::InitCell(int goodId, bool collected) {
  Node& cell = itemCell_->Clone(itemLayout_);
  cell.SetName("cell" + std::to_string(cell.SiblingIndex()));
  // The clone is switched on explicitly, so the template can stay hidden.
  cell.SetActive(true);
  cell.At("mask").SetActive(!collected);
  cell.At("lock").SetActive(!collected);
  cell.At("icon").SetActive(collected);
  // The picture is set only for a collected good, as the icon is hidden otherwise.
  if (collected) ShowGood(cell.At("icon"), goodId);
}

void Achieve::EventBtnExit() {
  PlayClick();
  Hide();
}

}  // namespace vq
