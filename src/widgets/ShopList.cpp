/*
 * Fills the shop's list from a fixed table of rows and sends a tap on a cell to the store.
 * InitList() makes each missing cell once and afterwards only shows or hides it. A cell's name,
 * made from its product key, links it to its row both there and in EventCell(). DataManager's
 * shopClickBool locks buying from the tap until it is cleared, either from outside this class or
 * by the patience_ timer.
 */
#include "widgets/ShopList.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

// Cells are cloned in this order on the first InitList(), so it is also their order in the list.
// Each key may appear once only, as the cell's name is made from it.
constexpr Produce kRows[] = {
    {BuyKey::gold0, Produce::kSpecial, "ShopFourTimesCoin"},
    {BuyKey::package1, Produce::kBundle, "ShopBeginnersBundle"},
    {BuyKey::package2, Produce::kBundle, "ShopElfGiftBox"},
    {BuyKey::package3, Produce::kBundle, "ShopPrincessTreasure"},
    {BuyKey::package4, Produce::kBundle, "ShopShiningBundle"},
    {BuyKey::package5, Produce::kBundle, "ShopMikoGiftPack"},
    {BuyKey::package6, Produce::kBundle, "ShopQueenTreasure"},
    {BuyKey::noads, Produce::kCoins, "RemoveAds"},
    {BuyKey::gold1, Produce::kCoins},
    {BuyKey::gold2, Produce::kCoins},
    {BuyKey::gold3, Produce::kCoins},
    {BuyKey::gold4, Produce::kCoins},
    {BuyKey::gold5, Produce::kCoins},
    {BuyKey::gold6, Produce::kCoins},
};

std::string CellName(const Produce& row) { return fmt::format("cell{}", static_cast<int>(row.KeyCoinfg)); }

// An owned product is hidden, and a kSpecial row also needs hidOrOpen_shop.
bool IsOnSale(const Produce& row) {
  const DataManager& state = DataManager::Instance();
  return !state.IsOwned(row.KeyCoinfg) && (row.Type != Produce::kSpecial || state.hidOrOpen_shop);
}

}  // namespace

// Items beyond the number of tiles are not shown, so the template must have enough of them. An
// empty list hides every tile.
void ShowProductItems(Node& holder, const std::vector<PropCount>& items) {
  for (size_t index = 0; Node * tile : holder.Children()) {
    tile->SetActive(index < items.size());
    if (!tile->IsActive()) continue;
    // The index moves only with a visible tile; once it reaches the size, the rest stay hidden.
    const auto& [type, count] = items[index++];
    tile->At("icon").Get<Image>().SetSprite(DataManager::GetRewardIcon(type));
    tile->At("label").Get<Text>().SetText(fmt::format("{}{}", count, IsTimed(type) ? "h" : ""));
  }
}

void ShopList::Bind(Binder& bind) {
  bind.Field("imgWord", imgWord_);
  bind.Field("scroll", scroll_);
  bind.Field("scrollContent", scrollContent_);
  bind.Field("waiting", waiting_);
  bind.Field("gifts", gifts_);
  bind.Handler("EventCell", this, &ShopList::EventCell);
}

void ShopList::Awake() {
  EventManager::Instance().On(CConst::event_refresh_shop, &ShopList::InitList, this);
  EventManager::Instance().On(CConst::event_refresh_language, &ShopList::RefreshLabel, this);
}

void ShopList::Update() {
  const bool buying = DataManager::Instance().shopClickBool;
  waiting_->SetActive(buying);
  // Once the lock is off, the old timer must go, or it could unlock the shops in the middle of a
  // later purchase.
  if (!buying) patience_.Cancel();
}

// Safe to repeat: existing cells are found by name and keep their content, and only their
// visibility follows the sale.
void ShopList::InitList() {
  for (const Produce& row : kRows) {
    Node* cell = scrollContent_->Find(CellName(row));
    (cell != nullptr ? *cell : InitCell(row)).SetActive(IsOnSale(row));
  }
  RefreshLabel();
}

// The picture, price and items are read here once. A later InitList() does not refresh them for a
// cell that exists.
Node& ShopList::InitCell(const Produce& row) {
  const BuyCfg product = DataManager::Instance().GetProduct(row.KeyCoinfg);
  // The row's type is the index of its model, so gifts_ must follow the order of Produce::Cell.
  Node& cell = gifts_.at(row.Type)->Clone(scrollContent_);
  cell.SetName(CellName(row));
  cell.At("icon").Get<Image>().SetSprite("Assets/common/shop/" + product.name);
  cell.At("button/label").Get<Text>().SetText(product.money);
  cell.At("label").SetActive(row.KeyString != nullptr);
  if (row.KeyString != nullptr) cell.At("label").Get<Text>().SetKey(row.KeyString);
  // Only the bundle cells are asked for a "limit" child.
  if (row.Type == Produce::kBundle) cell.At("limit").SetActive(product.isLimit);
  // The title of "noads" stands where a coin pack shows its amount.
  ShowProductItems(cell.At("prop"),
                   row.KeyCoinfg == BuyKey::noads ? std::vector<PropCount>{} : product.props);
  return cell;
}

void ShopList::RefreshLabel() { DataManager::Instance().SetLocalImg(imgWord_); }

void ShopList::EventCell(const Click& click) {
  const auto* row = std::ranges::find(kRows, click.button.Name(), CellName);
  // The exchange tests and sets the lock in one step, so a second tap is dropped while a purchase
  // is open. The row is checked first, so that an unknown button does not lock the shops.
  if (row == std::end(kRows) || std::exchange(DataManager::Instance().shopClickBool, true)) return;
  PlayClick();
  Tween(click.button.At("button")).Scale(1.1f, 0.08s).Scale(1, 0.12s);
  // The lock may have been cleared since the last Update(), with the previous timer still running.
  patience_.Cancel();
  patience_ = After(kStorePatience, [] { DataManager::Instance().shopClickBool = false; });
  NativeCall::Instance().BuyItem(row->KeyCoinfg);
}

}  // namespace vq
