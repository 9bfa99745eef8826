/*
 * Checks the engine below the game: node order and placement, jobs and tweens, clips, scrolling,
 * templates and asset lookup. Probe is a small component that counts, either from a coroutine or
 * through handlers that clip events and clicks call by name. Most tests add nodes below the scene
 * root, by hand or from XML through Build, let game time pass with Wait or Step and then read the
 * result.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TemplateExpander.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "support/GameTest.h"

namespace vq {
namespace {

class Probe : public Component {
 public:
  Task<> Count(Seconds every) {
    // The count goes up after each delay, so nothing is counted at the moment of starting.
    for (;; ++count) co_await Delay(every);
  }

  int count = 0;

 private:
  void Bind(Binder& bind) override {
    bind.Handler("Count", this, [](Probe* self) { ++self->count; });
    bind.Handler("Stop", this, [](Probe* self) { self->GetNode().Get<ClipPlayer>().Stop(); });
  }
};

// Wraps a task in another coroutine, so that one actor can own a job that waits inside the
// coroutine of another.
Task<> Await(Task<> task) { co_await std::move(task); }

class EngineTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchBare();
    // Templates find components by name, so Probe must be registered before a test builds XML that
    // uses it.
    ComponentRegistry::Instance().Add(std::array{ComponentType::Of<Probe>("Probe")});
  }

  static Node& Root() { return Scene::Instance().Root(); }

  Node& Build(std::string_view xml) {
    // No other template can be found from here, so a use element fails. The expanded element is
    // kept in a member and outlives this call together with the nodes made from it.
    source_ = ExpandTemplate(ParseXml(xml, "t.xml"), [](std::string_view) { return nullptr; });
    return Instantiate(source_, Root());
  }

 private:
  Element source_;
};

TEST_F(EngineTest, ALaterNodeNeverCoversAHigherLayer) {
  Node& toast = Root().AddChild("toast");
  toast.SetLayer(1003);
  Root().AddChild("race").SetLayer(998);
  // The layer decides first and the sibling index only sorts within a layer. So 5000 does not lift
  // the board above the race, and 0 does not push the toast below it.
  Root().AddChild("board").SetSiblingIndex(5000);
  toast.SetSiblingIndex(0);
  std::string order;
  for (const Node* child : Root().Children()) order += child->Name() + " ";
  EXPECT_EQ(order, "board race toast ");
}

TEST_F(EngineTest, ReparentingCanKeepTheWorldPlace) {
  Node& scaled = Root().AddChild("scaled");
  scaled.SetPosition({100, 0});
  scaled.SetScale(2);
  Node& node = Root().AddChild("node");
  node.SetPosition({140, 60});
  node.SetParent(scaled, Node::Keep::WorldPlace);
  // The parent sits at 100 with scale 2: (140 - 100) / 2 = 20 and 60 / 2 = 30. Half the scale
  // cancels the parent's doubling.
  EXPECT_EQ(node.Position(), (Vec2{20, 30}));
  EXPECT_EQ(node.Scale(), (Vec2{0.5f, 0.5f}));
}

TEST_F(EngineTest, RoutinesStopWithTheirNodeButTasksAndTweensGoOn) {
  Node& node = Root().AddChild("node");
  auto& routine = node.Add<Probe>();
  auto& task = node.Add<Probe>();
  routine.StartRoutine(routine.Count(0.5s));
  task.Spawn(task.Count(0.5s));
  // The move and the fade run together, and the second move starts when the longer one ends, at 1
  // second. All is done after 1.5 seconds.
  task.Tween(node).MoveX(60, 1s).And().Fade(0, 0.5s).MoveBy({0, 10}, 0.5s);
  Wait(0.5s);
  EXPECT_NEAR(node.X(), 30, 0.01);
  node.SetActive(false);
  // Switching the node on again must not revive the routine. It keeps its one count from 0.5
  // seconds, while the task also counts at 1 and 1.5.
  node.SetActive(true);
  node.SetActive(false);
  Wait(1s);
  EXPECT_EQ(routine.count, 1);
  EXPECT_EQ(task.count, 3);
  EXPECT_EQ(node.Position(), (Vec2{60, 10}));
}

TEST_F(EngineTest, NothingRunsForTheDeadAndAnExceptionStopsOnlyItsOwnJob) {
  const Ref<Node> node = Root().AddChild("node");
  auto& probe = node->Add<Probe>();
  Actor outsider("outsider");
  int calls = 0;
  // The steps of 100 tell forbidden calls from the single allowed one, which adds 1.
  probe.After(0.1s, [&] { calls += 100; });
  outsider.Tween(node).MoveX(1, 0.1s).Call([&] { calls += 100; });
  // The outer job belongs to the outsider, who lives on, but it waits inside the probe's coroutine
  // and must end with the probe.
  const JobHandle inside_probe = outsider.Spawn(Await(probe.Count(0.1s)));
  // This job throws because its node is gone by then. The next one is due at the same time and
  // still has to run.
  outsider.After(0.2s, [node] { node->SetX(1); });
  outsider.After(0.2s, [&] { ++calls; });

  node->Destroy();
  EXPECT_TRUE(node) << "until the end of the frame";
  Wait(1s);
  EXPECT_FALSE(node);
  EXPECT_FALSE(inside_probe.IsActive());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"outsider: an empty reference was used"});
}

TEST_F(EngineTest, ClipsPlayTheirArmatureRaiseEventsAndAlwaysComplete) {
  Node& node = Build(R"(<node component="Probe"><node name="lid"/>
    <clip name="open" armature="a"><track path="lid" property="y" keys="0 0; 1 -50"/></clip>
    <clip name="open" armature="b"><track path="lid" property="y" keys="0 0; 1 100"/><event time="1" call="Count"/></clip>
    <clip name="shut"><event time="0.5" call="Stop"/><event time="0.5" call="Count"/></clip>
  </node>)");
  auto& player = node.Get<ClipPlayer>();
  int completed = 0;
  player.SetArmature("b");
  player.Play("open", 2, [&] { ++completed; });
  // Halfway through the second of two rounds the lid is at 50. Armature a would have moved it the
  // other way, to -25.
  Wait(1.5s);
  EXPECT_NEAR(node.At("lid").Y(), 50, 0.01);
  EXPECT_EQ(completed, 0);
  Wait(0.5s);
  EXPECT_EQ(node.Get<Probe>().count, 2);
  // A clip that does not exist logs an error but still calls back, so code waiting for the end of
  // a clip does not hang.
  player.Play("missing", 1, [&] { ++completed; });
  Step();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(TakeErrors().size(), 1U);

  // A clip that is stopped raises none of its events that are still due.
  player.Play("shut", 1, [&] { ++completed; });
  Wait(1s);
  EXPECT_EQ(node.Get<Probe>().count, 2);
  EXPECT_EQ(completed, 2);
}

TEST_F(EngineTest, AScrollIsNoTapAndItsMaskCutsThePointer) {
  Node& view = Build(R"(<scroll component="Probe" w="400" h="400"><node layout="column">
    <repeat count="20"><node w="400" h="100" on-click="Count"/></repeat></node></scroll>)");
  Step();
  // The view shows 400 of the 2000 units, so row 5 lies below its edge and cannot be hit.
  EXPECT_FALSE(Tap("Count", 5));
  EXPECT_TRUE(Tap("Count", 1));
  // The drag begins on a clickable row. The final count of 1, from the tap above, shows that it
  // did not click.
  Drag({0, -150}, {0, -90});
  const float released = view.Get<ScrollView>().Offset();
  EXPECT_NEAR(released, 60, 1);
  Wait(3s);
  // After the release the list glides on by itself.
  EXPECT_GT(view.Get<ScrollView>().Offset(), released + 50);
  Wheel({}, 30);
  Wait(1s);
  EXPECT_EQ(view.Get<ScrollView>().Offset(), 0);
  EXPECT_EQ(view.Get<Probe>().count, 1);
}

TEST_F(EngineTest, WhatDoesNotResolveIsAnErrorWithFileAndLine) {
  for (const char* fault : {R"(<node ref="x"/>)", R"(<node on-click="X"/>)", R"(<image src="x"/>)", "<what/>",
                            R"(<node component="X"/>)", R"(<node wide="1"/>)", R"(<node x="left"/>)",
                            R"(<use src="x"/>)", R"(<node component="Evaluate"/>)"}) {
    try {
      Build(std::string("<node>\n") + fault + "</node>");
      ADD_FAILURE() << fault;
    } catch (const TemplateError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("t.xml:2:")) << error.what();
    }
  }
  // A template that fails halfway must leave no nodes behind.
  EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(EngineTest, EverySpellingFindsOneAssetAndNoneLeavesTheFolder) {
  Catalogue& catalogue = Catalogue::Instance();
  const Element* evaluate = catalogue.FindTemplate("prefabs/Popup/Evaluate/res/prefab/Evaluate");
  ASSERT_NE(evaluate, nullptr);
  // Equal pointers show that the spellings lead to one loaded template and not to copies.
  EXPECT_EQ(catalogue.FindTemplate(CConst::popup_path_evaluate), evaluate);
  EXPECT_EQ(catalogue.FindTemplate(std::string("prefabs/") + CConst::popup_path_evaluate), evaluate);
  EXPECT_TRUE(catalogue.ReadText("sprites", ".tsv"));
  EXPECT_FALSE(catalogue.ReadText("../assets/sprites", ".tsv"));
  // This is the full path of the file that was just read, so it is refused for its form and not
  // because it is missing.
  EXPECT_FALSE(catalogue.ReadText((catalogue.Folder() / "sprites").string(), ".tsv"));
}

}  // namespace
}  // namespace vq
