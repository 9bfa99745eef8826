/*
 * Runs the game frame by frame for a test. A launch builds an App on the scripted world and the
 * store; each step then moves the virtual clock and runs one frame, and waits, taps and drags are
 * made of such steps. The queries read the scene, popup and data singletons, so they need a
 * launched game. The store outlives a kill, which lets the next launch find what the last run
 * wrote.
 */
#include "support/Harness.h"

#include <cstdlib>

#include "app/App.h"
#include "config/CConst.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "platform/desktop/AssetFolder.h"
#include "platform/desktop/SqliteStore.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

// Lets a button's double-tap guard run out.
constexpr Seconds kRestAfterTap = 0.1s;

// mkdtemp writes the chosen name over the X's in place, so the pattern has to be a mutable string,
// and that same string is the result.
std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "varnoquest-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// The real store, which reports each write.
class WatchedStore final : public SettingsStore {
 public:
  // The callback is held by reference, so one that a test assigns to on_save after construction is
  // still called. The function object must therefore outlive this store.
  WatchedStore(const std::filesystem::path& folder, const std::function<void()>& on_write)
      : store_(folder), on_write_(on_write) {}

  std::optional<std::string> Get(std::string_view key) override { return store_.Get(key); }

  bool Write(const std::vector<Entry>& entries, Durability durability) override {
    const bool written = store_.Write(entries, durability);
    // This runs after the write has returned, and also when the write reports failure.
    if (on_write_) on_write_();
    return written;
  }

 private:
  SqliteStore store_;
  const std::function<void()>& on_write_;
};

Vec2 Middle(const Button& button) { return button.GetNode().WorldBounds().Centre(); }

void Describe(const Node& node, int depth, std::string& out) {
  // An empty string padded to twice the depth makes the indent: a node at depth 3 starts after six
  // spaces.
  out += fmt::format("{:{}}{} ({:g}, {:g}) {:g}x{:g}", "", depth * 2, node.Name(), node.X(), node.Y(),
                     node.Size().x, node.Size().y);
  for (const Component* component : node.Components()) {
    if (!component->ClassName().empty()) out += fmt::format(" [{}]", component->ClassName());
  }
  if (const auto* button = node.TryGet<Button>()) out += " -> " + button->HandlerName();
  if (const auto* text = node.TryGet<Text>()) out += fmt::format(" \"{}\"", text->GetText());
  out += node.IsActive() ? "\n" : " inactive\n";
  for (const Node* child : node.Children()) Describe(*child, depth + 1, out);
}

}  // namespace

Harness::Harness(std::filesystem::path store_folder) : asset_folder(FindAssetFolder()) {
  // temporary_folder_ is set only when the harness makes the folder itself, so the destructor
  // leaves a caller's folder in place.
  if (store_folder.empty()) store_folder = temporary_folder_.emplace(MakeTemporaryFolder());
  store_ = std::make_unique<WatchedStore>(store_folder, on_save);
  // The observer captures this harness, which is why the destructor has to replace it.
  Log::SetObserver([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
}

Harness::~Harness() {
  // The order matters: the app works on the store, so it ends first, and the store is closed
  // before its folder is removed.
  Kill();
  store_.reset();
  Log::SetObserver({});
  std::error_code ignored;
  if (temporary_folder_) std::filesystem::remove_all(*temporary_folder_, ignored);
}

void Harness::Launch() { Launch(App::kMainScene); }

void Harness::LaunchBare() {
  Launch({});
  DataManager::Instance().InitData();
}

void Harness::Launch(std::string_view scene) {
  // Without this, make_unique would build the new app while the old one was still alive, as the
  // assignment destroys the old one last.
  if (app_) Kill();
  app_ = std::make_unique<App>(world.MakePlatform(*store_, asset_folder, seed), scene);
}

void Harness::Kill() {
  app_.reset();
  // Done after the app is gone, so that anything it queued while ending is dropped too and cannot
  // reach the next run.
  world.Reset();
}

App& Harness::RunningApp() const {
  if (!app_) throw std::runtime_error("the game is not running");
  return *app_;
}

void Harness::Step() {
  // This throws when no game is running, before the clock or the frame count has moved.
  App& app = RunningApp();
  // A frame is no whole number of milliseconds; counting from the first keeps the clock from drifting.
  const auto milliseconds = [](int64_t frames) { return frames * 1000 / kFramesPerSecond; };
  // The step is the difference of two rounded totals. At 60 frames a second, for example, the
  // totals 16, 33 and 50 give steps of 16, 17 and 17 ms. The count carries on across launches.
  world.clock.Advance(milliseconds(frames_ + 1) - milliseconds(frames_));
  ++frames_;
  app.Step();
  if (on_frame) on_frame();
}

void Harness::Wait(Seconds time) {
  // The elapsed time is worked out from the frame number instead of being summed, so rounding
  // errors do not pile up in long waits.
  for (int64_t frame = 0; !HasElapsed(static_cast<double>(frame) * kFrameTime, time); ++frame) Step();
}

bool Harness::WaitFor(const std::function<bool()>& test, Seconds limit) {
  // The test comes before the first frame, so a condition that already holds costs no game time,
  // and it is tried once more after the last frame.
  for (Seconds waited{}; !test(); waited += kFrameTime) {
    if (HasElapsed(waited, limit)) return false;
    Step();
  }
  return true;
}

bool Harness::WaitForOverlay(std::string_view class_name) {
  return WaitFor([&] { return HasOverlay(class_name); });
}

bool Harness::WaitForPlay() {
  return WaitFor([this] { return ShownBoard() != nullptr && !ShownBoard()->IsPaused() && Dialog().empty(); });
}

bool Harness::WaitForDialog(std::string_view class_name, Seconds limit) {
  return WaitFor(
      [&] {
        // For a non-empty name, a match proves that there is a current popup, so Current() can be
        // followed.
        return Dialog() == class_name &&
               PopupManager::Instance().Current()->GetState() == PopupBase::State::Shown;
      },
      limit);
}

void Harness::Down(Vec2 at) { RunningApp().PointerDown(at); }

void Harness::Move(Vec2 at) { RunningApp().PointerMove(at); }

void Harness::Up(Vec2 at) { RunningApp().PointerUp(at); }

void Harness::Wheel(Vec2 at, float notches) { RunningApp().Wheel(at, notches); }

void Harness::TapAt(Vec2 at) {
  Down(at);
  Step();
  Up(at);
  Wait(kRestAfterTap);
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // With 6 frames the pointer goes to 1/6, 2/6 and so on of the way, and the last move lands
    // exactly on the target before the release.
    Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Up(to);
}

bool Harness::Click(Button& button) {
  // The handler may destroy its own button, so the count is read through a Ref. A button that is
  // gone by then counts as not clicked.
  const Ref<Button> watched(button);
  const Vec2 at = Middle(button);
  const int before = button.ClickCount();
  Down(at);
  Step();
  Up(at);
  // Read before the rest below, whose frames could still remove the button.
  const bool clicked = watched && watched->ClickCount() > before;
  Wait(kRestAfterTap);
  return clicked;
}

bool Harness::Tap(std::string_view handler, int index) {
  const std::vector<Button*> buttons = ShownButtons(handler);
  return index >= 0 && index < std::ssize(buttons) && Click(*buttons[index]);
}

bool Harness::TapWhenReady(std::string_view handler, int index, Seconds limit) {
  // The list is built again after the wait. No frame runs in between, so the index that passed the
  // test is still in range.
  return WaitFor([&] { return index < std::ssize(ReachableButtons(handler)); }, limit) &&
         Click(*ReachableButtons(handler).at(index));
}

std::string Harness::Screen() const {
  switch (DataManager::Instance().stateCur) {
    case StateGame::menu:
      return "menu";
    case StateGame::game:
      return "game";
    case StateGame::challenge:
      return "challenge";
    default:
      return "loading";
  }
}

std::string Harness::Dialog() const {
  const PopupBase* popup = PopupManager::Instance().Current();
  return popup != nullptr ? popup->ClassName() : "";
}

std::vector<std::string> Harness::Overlays() const {
  std::vector<std::string> names;
  for (const Node* node : Scene::Instance().Root().Subtree()) {
    // Tutorials and the race page are told from the rest of the tree by their layer alone.
    if (node->Layer() != CConst::zIndex_spring && node->Layer() != CConst::zIndex_newPlayer) continue;
    for (const Component* component : node->Components()) {
      if (component->IsRunning() && !component->ClassName().empty()) names.push_back(component->ClassName());
    }
  }
  return names;
}

bool Harness::HasOverlay(std::string_view class_name) const {
  return std::ranges::count(Overlays(), class_name) > 0;
}

std::vector<Button*> Harness::ShownButtons(std::string_view handler) const {
  std::vector<Button*> buttons;
  const auto collect = [&](const auto& self, const Node& node) -> void {
    // An inactive node hides its whole subtree, so the walk does not go below it.
    if (!node.IsActive()) return;
    auto* button = node.TryGet<Button>();
    if (button != nullptr && (handler.empty() || button->HandlerName() == handler)) buttons.push_back(button);
    for (int i = 0; i < node.ChildCount(); ++i) self(self, node.Child(i));
  };
  collect(collect, Scene::Instance().Root());
  return buttons;
}

std::vector<Button*> Harness::ReachableButtons(std::string_view handler) const {
  std::vector<Button*> buttons = ShownButtons(handler);
  std::erase_if(buttons, [](const Button* button) {
    // The hit test must give the button's own node; anything else that takes the tap at its middle
    // puts the button out of reach.
    return !button->IsInteractable() || Scene::Instance().HitTest(Middle(*button)) != &button->GetNode();
  });
  return buttons;
}

void Harness::Draw(DrawList& list) const { RunningApp().Draw(list); }

std::vector<std::string> Harness::Texts() const {
  DrawList list;
  Draw(list);
  std::vector<std::string> texts;
  for (const DrawItem& item : list.items) {
    if (const auto* block = std::get_if<std::shared_ptr<const TextBlock>>(&item.content)) {
      texts.push_back((*block)->text);
    }
  }
  return texts;
}

// Compares whole text blocks: part of a longer text does not match.
bool Harness::Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

bool Harness::Shot(const std::filesystem::path& png) const {
  DrawList list;
  Draw(list);
  return SaveScreenshot(list, asset_folder, png);
}

std::string Harness::Tree() const {
  std::string out;
  Describe(Scene::Instance().Root(), 0, out);
  return out;
}

}  // namespace vq
