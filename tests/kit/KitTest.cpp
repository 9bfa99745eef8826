/*
 * Exercises shared game services after a bare launch: the event bus, audio settings, button taps,
 * asset loading and the lookup of numbered nodes. Stored settings come first where a test needs
 * them: they are written through Store(), then LaunchBare() and InitAudio() run, and the effects
 * are read from the fake world or the store.
 */
#include "kit/Common.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/ResourcesManager.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using KitTest = GameTest;

TEST_F(KitTest, ListenersRunNewestFirstAndMayChangeTheListMeanwhile) {
  LaunchBare();
  EventManager& bus = EventManager::Instance();
  std::string calls;
  Actor a;
  Actor b;
  Actor c;
  auto mortal = std::make_unique<Actor>();
  bus.On("e", [&](const EventArgs& args) { calls += *args.Get<std::string>(); }, &a);
  bus.On("e", [&] { calls += "b"; }, &b);
  bus.On("e", [&] { calls += "m"; }, mortal.get());
  // Traces to "c1n2": the first Emit runs c, which drops b and destroys the target of m, so only
  // the oldest listener is left to add "1". The listener n, added during that Emit, waits for the
  // second one, where it runs first as the newest, and c is gone because it was registered once.
  bus.On(
      "e",
      [&] {
        calls += "c";
        bus.RemoveByTarget(&b);
        mortal.reset();
        bus.On("e", [&] { calls += "n"; }, &a);
      },
      &c, /*once=*/true);
  bus.Emit("e", "1");
  bus.Emit("e", "2");
  EXPECT_EQ(calls, "c1n2");
}

TEST_F(KitTest, AudioSwitchesAreStoredAndBadSettingsSurvived) {
  LaunchBare();
  AudioManager::Instance().InitAudio();
  AudioManager::Instance().PlayMusic("music");
  EXPECT_TRUE(world.audio.music);
  AudioManager::Instance().SetIsPlayMusic(false);
  EXPECT_FALSE(world.audio.music);
  EXPECT_EQ(Store().Get("cfgAudio"), R"({"isPlayMusic":false,"isPlayEffect":true,"isPlayShake":true,)"
                                     R"("volumeMusic":1.0,"volumeEffect":1.0})");

  // A readable record without isPlayShake leaves shaking off, while text that cannot be parsed
  // falls back to defaults with shaking on.
  for (const auto& [stored, shakes] : {std::pair{R"({"isPlayEffect":true})", 0}, std::pair{"{oops", 1}}) {
    Store().Set("cfgAudio", stored);
    LaunchBare();
    AudioManager::Instance().InitAudio();
    AudioManager::Instance().PlayShake(20, 50);
    EXPECT_EQ(JavaCalls("vibrate"), shakes) << stored;
  }
  EXPECT_EQ(Store().Get("cfgAudio_unreadable"), "{oops");
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(KitTest, DeeplyNestedAudioSettingsDoNotOverflowTheStack) {
  constexpr size_t kDepth = 100'000;
  // The nested value stands before the switches, so they are read correctly only if the parser
  // gets through all 100,000 levels.
  Store().Set("cfgAudio", R"({"junk":)" + std::string(kDepth, '[') + std::string(kDepth, ']') +
                              R"(,"isPlayMusic":false,"isPlayEffect":true})");
  LaunchBare();
  AudioManager::Instance().InitAudio();
  EXPECT_FALSE(AudioManager::Instance().Config().isPlayMusic);
  EXPECT_TRUE(AudioManager::Instance().Config().isPlayEffect);
}

TEST_F(KitTest, TheSecondClickOfADoubleTapIsDropped) {
  LaunchBare();
  Open(CConst::popup_path_getProps);
  Record().numCoin = 0;
  Button& button = *ShownButtons("EventBtnBuy").at(0);
  const Vec2 at = button.GetNode().WorldPosition();
  Down(at);
  // Releasing 400 units away makes the first press no click, yet it still starts the interval in
  // which the second press is ignored.
  Up(at + Vec2{0, 400});
  Down(at);
  Step();
  Up(at);
  EXPECT_EQ(button.ClickCount(), 0);
  Wait(0.2s);
  EXPECT_TRUE(Tap("EventBtnBuy"));
}

TEST_F(KitTest, LoadResAnswersEachAddressOnce) {
  LaunchBare();
  Actor owner;
  std::string answers;
  for (const char* address : {"Assets/common/game/good/0001", "Assets/common/game/good/0001.png", "x", ""}) {
    owner.Spawn(ResourcesManager::LoadRes(address, [&](const std::string& error, const Sprite* sprite) {
      answers += (sprite != nullptr ? "ok" : error) + ";";
    }));
  }
  Wait(0.1s);
  // The empty address is requested last but answered first, because its error does not wait for a
  // load. The same asset loads with or without ".png".
  EXPECT_EQ(answers, "Invalid resPath;ok;ok;Failed to load asset: x;");
}

TEST_F(KitTest, NumberedNodesAreSortedByNumber) {
  LaunchBare();
  Node& root = Scene::Instance().Root().AddChild("box_root");
  for (const char* name : {"box_10", "other", "box_9", "box_x"}) root.AddChild(name).SetActive(false);
  std::string names;
  for (const Node* node : Common::GetArrByName(root, "box_")) names += node->Name();
  // A suffix that is no number sorts before the numbers, and 9 precedes 10 because the order is
  // numeric, not alphabetical. Inactive children count too.
  EXPECT_EQ(names, "box_xbox_9box_10");
}

}  // namespace
}  // namespace vq
