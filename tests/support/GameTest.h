#pragma once

#include <gtest/gtest.h>

#include <any>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "support/Harness.h"

namespace vq {

// The fixture of every test that runs the game. An error line that the test does not take fails it.
class GameTest : public testing::Test, public Harness {
 protected:
  void TearDown() override { EXPECT_EQ(Errors(), std::vector<std::string>{}); }

  // The live record.
  static Data& Record() { return DataManager::Instance().data; }

  // Changes the stored record between runs.
  void EditSave(const std::function<void(Data&)>& edit) {
    LaunchBare();
    edit(Record());
    DataManager::Instance().SetData();
    Kill();
  }

  // Makes it the record of a player who starts on the home page and has seen today's login and no-ads offers.
  void MakeReturningPlayer(Data& data, int level) const {
    data.boxData.first = false;
    data.boxData.level = level;
    data.firstNoads = false;
    data.firstOpeneveryDay = false;
    data.everyDayFirstLoginTime = world.clock.unix_milliseconds;
  }

  // Closes every dialog until Play can be tapped, and gives their classes in order.
  std::vector<std::string> ArriveHome() {
    std::vector<std::string> dialogs;
    const auto at_rest = [this] { return PopupManager::Instance().IsIdle() && CanTap("EventBtnHomeStart2"); };
    while (WaitFor([&] { return at_rest() || !Dialog().empty(); }) && !at_rest() && dialogs.size() < 10) {
      dialogs.push_back(Dialog());
      Wait(1s);
      // The race's entry stays dead unless its invitation is left by its own button.
      if (Dialog() != "springHike" || !Tap("Close")) PopupManager::Instance().Hide();
      WaitFor([this] { return Dialog().empty(); });
    }
    EXPECT_TRUE(at_rest());
    return dialogs;
  }

  // Shows a dialog and waits until it has opened.
  void Open(const std::string& address, std::any options = {}, PopupParams parameters = {}) {
    PopupManager::Instance().Show(address, std::move(options), parameters);
    Wait(0.6s);
  }

  // The names of the given events, as they are emitted for the rest of this run.
  std::vector<std::string>& Hear(std::initializer_list<const char*> events) {
    for (const char* event : events) {
      EventManager::Instance().On(event, [this, event] { heard_.emplace_back(event); }, &listener_);
    }
    return heard_;
  }

  [[nodiscard]] int JavaCalls(std::string_view method) const {
    return static_cast<int>(std::ranges::count(world.java.calls, method, &ScriptedJava::Call::method));
  }

  [[nodiscard]] int AnalyticsEvents(std::string_view key) const {
    return static_cast<int>(std::ranges::count(world.analytics.events, key, &ScriptedAnalytics::Event::name));
  }

 private:
  Actor listener_{"the test"};
  std::vector<std::string> heard_;
};

}  // namespace vq
