#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/ScriptedWorld.h"

namespace vq {

class App;

// Runs the whole game with no window: real templates, real pointer input and the real store, on a virtual
// clock and against a scripted outside world. The tests and the driver both use it; one at a time.
class Harness {
 public:
  // Without a folder the store is temporary.
  explicit Harness(std::filesystem::path store_folder = {});
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness();

  ScriptedWorld world;
  uint64_t seed = 1;                   // of the next launch
  std::filesystem::path asset_folder;  // of the next launch; at first the game's own

  [[nodiscard]] SettingsStore& Store() { return *store_; }

  // Launches the game, ending a run that is still going.
  void Launch();
  // Launches the services alone, with the record loaded and an empty scene: for one dialog by itself.
  void LaunchBare();
  // Ends the run at once, with no saving on the way out.
  void Kill();
  [[nodiscard]] bool IsRunning() const { return app_ != nullptr; }

  void Step();
  void Wait(Seconds time);
  // Runs frames until the test holds; false when it still does not after `limit`.
  bool WaitFor(const std::function<bool()>& test, Seconds limit = 30s);
  // Until that dialog has finished opening.
  bool WaitForDialog(std::string_view class_name, Seconds limit = 30s);
  bool WaitForOverlay(std::string_view class_name);
  // Until a level is running with no dialog over it.
  bool WaitForPlay();
  // Called after every frame, to watch an invariant.
  std::function<void()> on_frame;
  // Called after every write to the store, which then holds what a kill at that moment would leave.
  std::function<void()> on_save;

  // Pointer input, in world space. These four run no frame.
  void Down(Vec2 at);
  void Move(Vec2 at);
  void Up(Vec2 at);
  void Wheel(Vec2 at, float notches);
  void TapAt(Vec2 at);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  // Taps the middle of the index-th shown button with that handler, in tree order. False when there is no
  // such button or the tap did not click it.
  bool Tap(std::string_view handler, int index = 0);
  // Waits until a tap can reach a button with that handler, and taps the index-th of those that it can.
  bool TapWhenReady(std::string_view handler, int index = 0, Seconds limit = 30s);

  // "loading", "menu", "game" or "challenge".
  [[nodiscard]] std::string Screen() const;
  // The class of the current dialog; empty when there is none.
  [[nodiscard]] std::string Dialog() const;
  // The classes of the tutorials and the race page that are shown.
  [[nodiscard]] std::vector<std::string> Overlays() const;
  [[nodiscard]] bool HasOverlay(std::string_view class_name) const;
  // In tree order; of one handler, or of all.
  [[nodiscard]] std::vector<Button*> ShownButtons(std::string_view handler = {}) const;
  [[nodiscard]] std::vector<Button*> ReachableButtons(std::string_view handler = {}) const;
  [[nodiscard]] bool CanTap(std::string_view handler) const { return !ReachableButtons(handler).empty(); }
  // What is drawn, back to front.
  [[nodiscard]] std::vector<std::string> Texts() const;
  [[nodiscard]] bool Shows(std::string_view text) const;
  void Draw(DrawList& list) const;
  [[nodiscard]] bool Shot(const std::filesystem::path& png) const;
  [[nodiscard]] std::string Tree() const;

  // The first component of that type in the tree, shown or not; none when there is none.
  template <class T>
  [[nodiscard]] T* Find() const {
    for (const Node* node : Scene::Instance().Root().Subtree()) {
      if (T* component = node->TryGet<T>()) return component;
    }
    return nullptr;
  }

  // The error lines logged so far. A test that expects some takes them.
  [[nodiscard]] const std::vector<std::string>& Errors() const { return errors_; }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  void Launch(std::string_view scene);
  bool Click(Button& button);
  [[nodiscard]] App& RunningApp() const;

  std::optional<std::filesystem::path> temporary_folder_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<App> app_;
  std::vector<std::string> errors_;
  int64_t frames_ = 0;
};

}  // namespace vq
