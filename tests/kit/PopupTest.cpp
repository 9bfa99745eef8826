/*
 * Checks the order in which the popup manager opens, suspends, resumes and closes dialogs. Each
 * Sample dialog appends a mark and its name to one story string, which reaches it through its
 * options, so a whole run can be compared as text. Tests make requests with Show(), let time pass,
 * and usually finish with Drain(), which closes whatever is still open or queued.
 */
#include "config/records/Options.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "support/GameTest.h"

namespace vq {
namespace {

constexpr const char* kSample = "test/Sample";
// Goes ahead of the queue and suspends an open dialog, instead of waiting for it to close.
constexpr PopupParams kUrgent{.mode = PopupCacheMode::Frequent, .isSoon = true};

struct SampleOptions {
  std::string name;
  // Borrowed, not owned. Dialogs opened from a Sample get the same pointer, so all marks land in
  // one sequence.
  std::string* story = nullptr;  // "+A" shown, "!A" opened, "~A" suspended, "-A" closed
  bool closes_at_once = false;
};

class Sample : public PopupBase {
  void Bind(Binder& bind) override {
    PopupBase::Bind(bind);
    bind.Field("title", title_);
    bind.Handler("EventBtnUrgent", this, [](Sample* self) { self->Ask("U", kUrgent); });
    bind.Handler("EventBtnQueue", this, [](Sample* self) { self->Ask("Q", {}); });
    bind.Handler("EventBtnExit", this, [](Sample* self) { self->Hide(); });
  }
  // The options must be stored before Tell(), which writes through their story pointer. Hiding
  // from here ends the opening early, so ShowAfter() is not reached and the story reads "+A-A".
  void ShowBefore(const std::any& options) override {
    options_ = OptionsAs<SampleOptions>(options);
    title_->SetText(options_.name);
    Tell("+");
    if (options_.closes_at_once) Hide();
  }
  void ShowAfter() override { Tell("!"); }
  void HideAfter(bool suspended) override { Tell(suspended ? "~" : "-"); }

  void Ask(const char* name, PopupParams parameters) {
    PopupManager::Instance().Show(kSample, SampleOptions{name, options_.story}, parameters);
  }
  void Tell(const char* what) const { *options_.story += what + options_.name; }

  Ref<Text> title_;
  SampleOptions options_;
};

class PopupTest : public GameTest {
 protected:
  void SetUp() override {
    LaunchBare();
    // The component has to be registered before the first Show() of the sample dialog.
    ComponentRegistry::Instance().Add(std::array{ComponentType::Of<Sample>("Sample")});
  }

  void Show(const char* name, PopupParams parameters = {}, const char* path = kSample) {
    Popups().Show(path, SampleOptions{name, &story_}, parameters);
  }
  // Closes each dialog as it opens, and tells what happened.
  std::string Drain() {
    // Ends when no exit button becomes usable within two seconds, which also covers the gap while
    // the next dialog loads.
    while (TapWhenReady("EventBtnExit", 0, 2s)) {
    }
    EXPECT_TRUE(Popups().IsIdle());
    return story_;
  }
  static PopupManager& Popups() { return PopupManager::Instance(); }

  std::string story_;
};

TEST_F(PopupTest, TapsOpenQueueSuspendAndClose) {
  Show("A");
  Wait(0.2s);
  EXPECT_FALSE(Tap("EventBtnExit")) << "the cover is up while it opens";
  ASSERT_TRUE(TapWhenReady("EventBtnQueue"));
  EXPECT_TRUE(Shows("Shelf 棚をそろえよう 선반 货架"));
  ASSERT_TRUE(Tap("EventBtnUrgent"));
  // U suspends A although Q was requested earlier. Closing U brings A back with a second "+A!A",
  // and Q opens only after A has closed for good.
  EXPECT_EQ(Drain(), "+A!A+U~A!U-U+A!A-A+Q!Q-Q");
}

TEST_F(PopupTest, TheHighestPriorityGoesFirstAndThenTheNewest) {
  Show("X");
  Show("P", {.priority = 1});
  Show("A");
  Show("B");
  // X opens first because nothing else was there when it was requested. P then wins by priority,
  // and B precedes A because it is newer at equal priority.
  EXPECT_EQ(Drain(), "+X!X-X+P!P-P+B!B-B+A!A-A");
}

TEST_F(PopupTest, AClosingDialogIsNotSuspendedAndClearsOnlyItself) {
  Show("A");
  Wait(1s);
  Popups().Hide();
  Show("U", kUrgent);
  Wait(1s);
  EXPECT_EQ(Dialog(), "Sample");
  // There is no "~A", since A was already closing when U arrived. Its "-A" comes after "+U", so
  // the end of A must not clear U as the current dialog.
  EXPECT_EQ(Drain(), "+A!A+U-A!U-U");
}

TEST_F(PopupTest, AnUrgentRequestDuringALoadLosesNeither) {
  Show("A");
  Show("U", kUrgent);
  // A is still loading when U is requested, so it leaves no mark before U and gets its full turn
  // afterwards.
  EXPECT_EQ(Drain(), "+U!U-U+A!A-A");
}

TEST_F(PopupTest, TheOthersGoOnAfterAFailedLoad) {
  Show("A");
  Wait(1s);
  Show("Q");
  Show("U", kUrgent, "test/Missing");
  // A is suspended for a dialog that then fails to load, so it must be resumed, and still before
  // the waiting Q.
  EXPECT_EQ(Drain(), "+A!A~A+A!A-A+Q!Q-Q");
}

TEST_F(PopupTest, HidingEndsTheOpeningAndClosesOnce) {
  Popups().Show(kSample, SampleOptions{"A", &story_, true});
  Wait(1s);
  Show("B");
  Wait(0.2s);
  Popups().Hide();
  Popups().Hide();
  // B is hidden during its opening, so it has no "!B", and the second Hide() adds no second "-B".
  EXPECT_EQ(Drain(), "+A-A+B-B");
}

TEST_F(PopupTest, ASuspendedDialogThatClosesItselfLeavesTheCurrentOneAlone) {
  Show("A");
  Wait(1s);
  // Keeps hold of A, because Current() will give U once A is suspended.
  PopupBase& first = *Popups().Current();
  Show("U", kUrgent);
  Wait(1s);
  first.Hide();
  Wait(1s);
  EXPECT_EQ(Dialog(), "Sample");
  EXPECT_EQ(Drain(), "+A!A+U~A!U-A-U");
}

TEST_F(PopupTest, OptionsOfAnotherTypeAreLoggedAndTheDialogGoesOnWithItsDefault) {
  struct Case {
    std::any options;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {Options_getCoins{},
       {"The dialog GetLives was given options of type vq::Options_getCoins where it reads "
        "vq::Options_getLives; it goes on with a default record."}},
      {Options_getLives{.type = FromState::fromFail}, {}},
      {std::any(), {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    Popups().Show(CConst::popup_path_getLives, test.options, {.mode = PopupCacheMode::Frequent});
    Wait(0.6s);
    EXPECT_EQ(Dialog(), "GetLives");
    EXPECT_EQ(TakeErrors(), test.errors);
    Popups().Hide();
    Wait(1s);
  }
}

TEST_F(PopupTest, RandomRequestsAlwaysDrain) {
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    // Seeding with the run number lets a failing run be repeated from its trace.
    Random random(run);
    for (int action = 0; action < 40; ++action) {
      const std::vector<Node*> dialogs =
          Popups().container ? Popups().container->Children() : std::vector<Node*>{};
      // The victim can be any dialog in the container, not just the current one.
      Node* victim = dialogs.empty() ? nullptr : dialogs[random.Range(0, static_cast<int>(dialogs.size()))];
      const int choice = random.Range(0, 7);
      // The upper bound of Range() is exclusive, so choice runs from 0 to 6, the mode from 1 to 3
      // and the priority from 0 to 1.
      if (choice < 3) Show("A", {PopupCacheMode{random.Range(1, 4)}, random.Range(0, 2), choice > 0});
      if (choice == 3) Show("M", kUrgent, "test/Missing");
      if (choice == 4) Popups().Hide();
      if (choice == 5 && victim != nullptr) victim->Get<PopupBase>().Hide();
      if (choice == 6 && victim != nullptr) victim->Destroy();
      // Waits between 0 and 2 * 15 = 30 frames, so actions fall within loads, openings and
      // closings as well as between them.
      Wait(random.Range(0, 3) * random.Range(0, 16) * kFrameTime);
    }
    ASSERT_TRUE(WaitFor(
        [] {
          // Hides again at each check, because closing one dialog may bring up a queued or
          // suspended one.
          Popups().Hide();
          return Popups().IsIdle();
        },
        60s));
    Step();
    EXPECT_EQ(Popups().container->ChildCount(), 0);
  }
}

}  // namespace
}  // namespace vq
