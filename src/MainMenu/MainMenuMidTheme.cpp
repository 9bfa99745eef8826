/*
 * Fills a page of two tabs from the saved data: areas to pick, and collections whose coins can be
 * claimed. SelectTab changes the tab, shows its panel and redraws its cells. No cells are created
 * here: each list walks the children already under its content node, and a child's position is its
 * index into the data. The click handlers change the data, save it, and then redraw, either
 * directly or through an event that leads back to the list.
 */
#include "MainMenu/MainMenuMidTheme.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/Common.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Collection.h"

namespace vq {
namespace {

constexpr Color kWhite = Color::Hex(0xffffff);
constexpr Color kTabDark = Color::Hex(0xd8d6ff);

// What differs between an open and a locked area cell. The pictures path is joined to the file
// names with nothing in between.
struct AreaLook {
  const char* pictures;
  Color title;
  float title_outline;
  Color level;
  Color range;
};
constexpr Color kLockedText = Color::Hex(0x404040);
constexpr AreaLook kUnlocked{CConst::pathThemeUnLock, Color::Hex(0xfff0e0), 2, kWhite, Color::Hex(0x00ff00)};
constexpr AreaLook kLocked{CConst::pathThemeLock, kLockedText, 0, kLockedText, kLockedText};

void ShowTab(const Node& tab, bool selected) {
  tab.At("light").SetActive(selected);
  tab.At("label").Get<Text>().SetColor(selected ? kWhite : kTabDark);
}

void InitAreaCell(const Node& cell, int index, const Data& data) {
  const LevelArea levels = DataManager::GetLevelAreas(index);
  // Reaching the first level of an area opens it: one that starts at level 21 is locked at 20 and
  // open at 21.
  const bool unlocked = data.boxData.level >= levels.start;
  const AreaLook& look = unlocked ? kUnlocked : kLocked;
  const std::string folder = std::string(CConst::bundleCommon) + look.pictures;
  cell.At("back").Get<Image>().SetSprite(folder + "back");
  cell.At("back2").Get<Image>().SetSprite(folder + "back2");
  cell.At("icon").Get<Image>().SetSprite(folder + std::to_string(index + 1));

  Text& title = cell.At("labelTitle").Get<Text>();
  // The style is read, changed and set back, so that its other settings stay as they were.
  TextStyle style = title.Style();
  style.outline = look.title_outline;
  title.SetStyle(style);
  title.SetColor(look.title);
  cell.At("labelLevel").Get<Text>().SetColor(look.level);
  Text& range = cell.At("labelLevel/range").Get<Text>();
  range.SetColor(look.range);
  range.SetText(fmt::format("{}-{}", levels.start, levels.finish));

  // The saved area number counts from 1 while cells count from 0, so cell 0 is marked when cur is
  // 1.
  cell.At("right").SetActive(unlocked && data.boxAreas.cur == index + 1);
  cell.At("lock").SetActive(!unlocked);
  cell.Get<Button>().SetInteractable(unlocked);
}

// Joins the saved progress of a collection with its configuration. Keys count from 1, so index 0
// gives "achieve_1".
Commodity CommodityAt(size_t index) {
  return {fmt::format("achieve_{}", index + 1), DataManager::Instance().data.dataAchieve.at(index),
          ConfigAchieve::configs().at(index)};
}

// Compares only the sizes, so it relies on a collected good being listed once in achieveCur.
bool IsComplete(const Commodity& collection) {
  return collection.achieveCur.goods.size() >= collection.achieveCfg.goods.size();
}

// A cell has three looks. With no goods yet it shows the lock and the hint; once begun it shows
// the progress and the reward; when claimed it shows the tick in their place.
void InitCommodityCell(const Node& cell, const Commodity& collection, bool red_dot) {
  const bool begun = !collection.achieveCur.goods.empty();
  const bool claimed = IsComplete(collection) && collection.achieveCur.isGet;
  cell.At("labelName").Get<Text>().SetKey(collection.keyTitle);
  cell.At("labelTitle").Get<Text>().SetText(CollectionTitle(collection));
  cell.At("lock").SetActive(!begun);
  cell.At("nodeIcon").SetActive(begun);
  ShowGood(cell.At("nodeIcon/icon"), collection.achieveCfg.icon);
  cell.At("process").SetActive(begun && !claimed);
  ShowCollectionProgress(cell.At("process"), collection);
  cell.At("hint").SetActive(!begun);
  cell.At("reward").SetActive(begun && !claimed);
  // The button and the prize exclude each other: the prize is on view until the last good is
  // found, then the button replaces it.
  cell.At("reward/button").SetActive(IsComplete(collection));
  cell.At("reward/prize").SetActive(!IsComplete(collection));
  cell.At("reward/prize/label").Get<Text>().SetNumber(collection.achieveCfg.coin);
  cell.At("reward/button/label").Get<Text>().SetText(fmt::format("+{}", collection.achieveCfg.coin));
  cell.At("reward/point").SetActive(red_dot);
  cell.At("right").SetActive(claimed);
}

}  // namespace

void MainMenuMidTheme::Bind(Binder& bind) {
  bind.Field("themeTop", themeTop_);
  bind.Field("themeMidAreas", themeMidAreas_);
  bind.Field("themeMidAreasContent", themeMidAreasContent_);
  bind.Field("themeMidCommodity", themeMidCommodity_);
  bind.Field("themeMidCommodityContent", themeMidCommodityContent_);
  bind.Handler("EventBtnAreas", this, &MainMenuMidTheme::EventBtnAreas);
  bind.Handler("EventBtnCommodity", this, &MainMenuMidTheme::EventBtnCommodity);
  bind.Handler("EventAreasBtn", this, &MainMenuMidTheme::EventAreasBtn);
  bind.Handler("EventCommodityBtn", this, &MainMenuMidTheme::EventCommodityBtn);
  bind.Handler("EventCommodityReward", this, &MainMenuMidTheme::EventCommodityReward);
}

void MainMenuMidTheme::Awake() {
  EventManager::Instance().On(CConst::event_refresh_areas, &MainMenuMidTheme::InitAreasList, this);
  EventManager::Instance().On(CConst::event_refresh_point, &MainMenuMidTheme::InitCommodityList, this);
}

void MainMenuMidTheme::OnEnable() { SelectTab(StateTheme::Commodity); }

void MainMenuMidTheme::EventBtnAreas() {
  // A tap on the open tab is dropped here and not in SelectTab, because OnEnable needs SelectTab
  // to redraw even when the tab stays the same.
  if (stateTheme_ == StateTheme::Areas) return;
  PlayClick();
  SelectTab(StateTheme::Areas);
}

void MainMenuMidTheme::EventBtnCommodity() {
  if (stateTheme_ == StateTheme::Commodity) return;
  PlayClick();
  SelectTab(StateTheme::Commodity);
}

void MainMenuMidTheme::SelectTab(StateTheme tab) {
  // The exchange stores the new tab and yields the old one. The field starts as Areas, so the
  // first OnEnable counts as a switch.
  const bool switched = std::exchange(stateTheme_, tab) != tab;
  const bool areas = tab == StateTheme::Areas;
  ShowTab(themeTop_->At("btnAreas"), areas);
  ShowTab(themeTop_->At("btnCommodity"), !areas);
  themeMidAreas_->SetActive(areas);
  themeMidCommodity_->SetActive(!areas);
  areas ? InitAreasList() : InitCommodityList();

  DataManager& state = DataManager::Instance();
  // The order of the tests matters: the flag is cleared only on a real switch to the collections,
  // and the data is saved only if the flag had been set.
  if (switched && !areas && std::exchange(state.data.boxData.point.commodity, false)) state.SetData();
}

void MainMenuMidTheme::InitAreasList() {
  for (int index = 0; const Node* cell : themeMidAreasContent_->Children()) {
    InitAreaCell(*cell, index++, DataManager::Instance().data);
  }
}

void MainMenuMidTheme::InitCommodityList() {
  const auto& red_dots = DataManager::Instance().data.boxData.point.achieves;
  // The red dots and both collection tables need an entry for each child of the content node.
  for (size_t index = 0; const Node* cell : themeMidCommodityContent_->Children()) {
    InitCommodityCell(*cell, CommodityAt(index), red_dots.at(index));
    ++index;
  }
}

void MainMenuMidTheme::EventAreasBtn(const Click& click) {
  DataManager& state = DataManager::Instance();
  const int area = std::stoi(click.arg);
  // The argument is the area number counted from 1, as in cur. Picking the current area again
  // neither saves nor redraws.
  if (area == state.data.boxAreas.cur) return;
  PlayClick();
  state.data.boxAreas = {.cur = area, .newArea = area};
  state.SetData();
  // Awake subscribed InitAreasList to this event, so the tick moves to the new cell without a
  // direct call.
  EventManager::Instance().Emit(CConst::event_refresh_areas);
}

void MainMenuMidTheme::EventCommodityBtn(const Click& click) {
  // A second tap before the dialog covers the page would queue it twice.
  if (!PopupManager::Instance().IsIdle()) return;
  PlayClick();
  DataManager& state = DataManager::Instance();
  const size_t index = std::stoul(click.arg);
  // Opening a collection counts as seeing it, so its dot goes out before the list is redrawn
  // below.
  state.data.boxData.point.achieves.at(index) = false;
  state.SetData();
  InitCommodityList();
  PopupManager::Instance().Show(CConst::popup_path_achieve, CommodityAt(index),
                                {.mode = PopupCacheMode::Frequent});
}

void MainMenuMidTheme::EventCommodityReward(const Click& click) {
  DataManager& state = DataManager::Instance();
  const size_t index = std::stoul(click.arg);
  // Marks the reward as taken and tests the old mark in one step, so a second tap returns before
  // any coins are added. Whether the collection is complete is not tested here; InitCommodityCell
  // shows the button only when it is.
  if (std::exchange(state.data.dataAchieve.at(index).isGet, true)) return;
  PlayClick();
  AddClamped(state.data.numCoin, ConfigAchieve::configs().at(index).coin);
  state.SetData();
  InitCommodityList();
  // The position is local to this page. MainMenuTop accepts the event only with exactly two
  // floats, x and then y.
  const Vec2 from = Common::GetLocalPos(click.button, {}, GetNode());
  EventManager::Instance().Emit(CConst::event_scale_coin, from.x, from.y);
}

}  // namespace vq
