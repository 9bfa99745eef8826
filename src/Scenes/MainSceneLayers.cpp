/*
 * Decides which layer is on screen and puts overlays above it. ListenerRegist ties events to a
 * change of state, a guide or an overlay; SetGameState then leaves the old layer and shows or
 * loads the new one. Boards and overlays wait for their templates in coroutines, so the state can
 * change before they are ready. They all end in ShowLayer, which works on a slot: a member for the
 * lasting layers, a local for overlays.
 */
#include "Scenes/MainScene.h"
#include "config/CConst.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Guard.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "kit/manager/ResourcesManager.h"

namespace vq {
namespace {

constexpr const char* kLoadingAddress = "prefabs/Loading/res/prefab/Loading";
constexpr const char* kMainMenuAddress = "prefabs/MainMenu/res/prefab/MainMenu";
constexpr int kScreenLayer = 0;

constexpr std::pair<const char*, StateGame> kStateEvents[] = {
    {CConst::event_enter_loading, StateGame::loading},
    {CConst::event_enter_menu, StateGame::menu},
    {CConst::event_enter_game, StateGame::game},
    {CConst::event_enter_challenge, StateGame::challenge},
};

constexpr std::pair<const char*, const char*> kGuideEvents[] = {
    {CConst::event_guide_game, CConst::pathGuideGame},
    {CConst::event_guide_before, CConst::pathGuideBefore},
};

// Kept apart from kGuideEvents because these loads run on offers_, where they can be called off.
constexpr std::pair<const char*, const char*> kOfferEvents[] = {
    {CConst::event_guide_refresh, CConst::pathGuideRefresh},
    {CConst::event_guide_refreshtip, CConst::pathGuideRefrshtip},
};

}  // namespace

void MainScene::ListenerRegist() {
  EventManager& bus = EventManager::Instance();
  for (const auto& [event, state] : kStateEvents) bus.On(event, [this, state] { SetGameState(state); }, this);
  for (const auto& [event, path] : kGuideEvents)
    bus.On(event, [this, path] { Spawn(ShowGuide(path)); }, this);
  for (const auto& [event, path] : kOfferEvents)
    bus.On(event, [this, path] { offers_.Spawn(ShowGuide(path)); }, this);
  // Stops the offer loads still under way, whichever of the two events began them. Guides spawned
  // on the scene itself go on.
  bus.On(CConst::event_closeGuidr_refreshtip, [this] { offers_.CancelAll(); }, this);
  bus.On(
      CConst::event_guide_challenge, [this](const EventArgs& step) { Spawn(ShowChallengeGuide(step)); },
      this);
  bus.On(
      CConst::event_enter_springMain,
      [this] { Spawn(AddOverlay(CConst::popup_path_mainSpring, CConst::zIndex_spring)); }, this);
  bus.On(CConst::event_loading_complete, &MainScene::EventBack_loadingComplete, this);
  bus.On(CConst::event_notice, &MainScene::EventBack_notice, this);
  bus.On(CConst::event_init_towerType, &MainScene::InitTower, this);
  bus.On(CConst::event_getCountry_succ, &MainScene::GetCountrySucc, this);
}

void MainScene::SetGameState(StateGame state) {
  DataManager& game = DataManager::Instance();
  // A repeated event for the current state changes nothing, so it cannot destroy and rebuild the
  // board in play.
  if (state == game.stateCur) return;
  game.SetGameState(state);
  // stateLast is read after the change, when it names the state just left.
  LeaveLayer(game.stateLast);

  if (state == StateGame::loading) {
    ShowLayer(nodeLoading_, kLoadingAddress, CConst::zIndex_loading);
  } else if (state == StateGame::menu) {
    ShowLayer(nodeMenu_, kMainMenuAddress, kScreenLayer);
  } else {
    // The board reads this as soon as it exists.
    game.enterChallengeBool = state == StateGame::challenge;
    Spawn(EnterBoard(state));
  }
}

// The loading layer stays until its leave animation has ended.
void MainScene::LeaveLayer(StateGame state) {
  if (state == StateGame::menu && nodeMenu_) nodeMenu_->SetActive(false);
  if (state != StateGame::game && state != StateGame::challenge) return;
  // The slot is emptied as the board is destroyed, so the next entry builds a new one instead of
  // reviving a dead node.
  if (const Ref<Node> board = std::exchange(BoardSlot(state), nullptr)) board->Destroy();
}

void MainScene::ShowLayer(Ref<Node>& slot, const char* address, int layer) {
  Guarded(*this, [&] {
    // A filled slot is reused, which is how the hidden menu comes back without being built again.
    if (!slot) slot = Instantiate(address, GetNode());
    slot->SetLayer(layer);
    slot->SetActive(true);
  });
}

Task<> MainScene::EnterBoard(StateGame state) {
  co_await ResourcesManager::LoadTemplate(CConst::pathGameBox);
  // The player may have gone back to the menu during the load, and then no board may appear over
  // it. If he has returned to the game as well, two loads pass this check, and the second finds
  // the slot filled and reuses it.
  if (DataManager::Instance().stateCur == state)
    ShowLayer(BoardSlot(state), CConst::pathGameBox, kScreenLayer);
}

Ref<Node>& MainScene::BoardSlot(StateGame state) {
  return state == StateGame::challenge ? nodeChallenge_ : nodeGame_;
}

// The address is taken by value because ShowGuide passes a temporary string, which would be gone
// when the coroutine resumes after the load.
Task<> MainScene::AddOverlay(std::string address, int layer) {
  co_await ResourcesManager::LoadTemplate(address);
  // This slot starts empty on each call, so a new overlay is made every time and the scene keeps
  // no member for it.
  Ref<Node> overlay;
  ShowLayer(overlay, address.c_str(), layer);
}

Task<> MainScene::ShowGuide(const char* path) {
  return AddOverlay(std::string(CConst::pathPrefabs) + path, CConst::zIndex_newPlayer);
}

// The step is taken by value, since params comes from it and is still read after the wait, when
// the sender's arguments may be gone.
Task<> MainScene::ShowChallengeGuide(EventArgs step) {
  const auto* params = step.Get<Params_gdCahllenge>();
  if (params == nullptr) co_return;
  co_await ShowGuide(CConst::pathGuideChallenge);
  // Sent only after the overlay has been added, so that the guide can be there to receive its
  // step.
  EventManager::Instance().Emit(CConst::event_guide_challenge_show, *params);
}

void MainScene::EventBack_notice(const EventArgs& args) {
  const auto* key = args.Get<std::string>();
  if (key == nullptr) return Log::Error("Invalid parameters for EventBack_notice.");
  noticeLabel_->SetText(DataManager::Instance().GetString(LangChars::GetString_get(*key)));
  noVideoTip_->SetOpacity(1);
  noVideoTip_->Get<ClipPlayer>().Play("ani_notice");
}

void MainScene::GetCountrySucc(const EventArgs& args) {
  const auto* code = args.Get<std::string>();
  if (code == nullptr) return;
  DataManager& state = DataManager::Instance();
  state.countryKey = *code;
  // The record keeps the first code received, while countryKey follows the latest.
  if (state.data.countryKey_data.empty()) state.data.countryKey_data = *code;
  state.hidOrOpen_shop = *code != "US" && *code != "KR";
}

}  // namespace vq
