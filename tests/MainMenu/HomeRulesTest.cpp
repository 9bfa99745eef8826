/*
 * Checks when the home screen shows the gift pack button and when it makes the offer, as a table
 * of small changes to one record. The two answers are tested side by side because they differ in
 * several cases.
 */
#include "MainMenu/HomeRules.h"

#include <gtest/gtest.h>

#include "config/state/Calendar.h"

namespace vq {
namespace {

TEST(HomeRulesTest, TheGiftPackButtonAndOfferFollowLevelAndPurchases) {
  constexpr std::int64_t kNow = 1'749'643'200'000;
  struct Case {
    const char* what;
    void (*edit)(Data&);
    bool button;
    bool offer;
  };
  // The last two flags are the expected button and offer. A purchase one second ago keeps the
  // button but holds back the offer, and one a full day ago does the reverse. The two packs are
  // listed out of order, as only their presence should count.
  const Case cases[] = {
      {"nothing bought", [](Data&) {}, true, true},
      {"too early", [](Data& d) { d.boxData.level = 15; }, false, false},
      {"an early buyer", [](Data& d) { d.buyNumAddLevel = 15; }, false, false},
      {"first purchase today", [](Data& d) { d.buyNumAddTime = kNow - 1000; }, true, false},
      {"first purchase yesterday", [](Data& d) { d.buyNumAddTime = kNow - kMsPerDay; }, false, true},
      {"one pack", [](Data& d) { d.packageGiftArr = {"package7"}; }, true, true},
      {"both packs", [](Data& d) { d.packageGiftArr = {"package8", "package7"}; }, false, false},
      {"the pair", [](Data& d) { d.packageGiftArr = {"package9"}; }, false, false},
      {"one return", [](Data& d) { d.backMenuNum = 1; }, true, false},
      {"offered twice", [](Data& d) { d.openGiftPackNum = 2; }, true, false},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, set so that both answers are true before the edit. Level 15 in
    // the second case is thus one short of the limit.
    Data data;
    data.boxData.level = 16;
    data.backMenuNum = 2;
    c.edit(data);
    EXPECT_EQ(HomeRules::ShowsGiftPackButton(data, kNow), c.button) << c.what;
    EXPECT_EQ(HomeRules::IsGiftPackOfferDue(data, kNow), c.offer) << c.what;
  }
}

}  // namespace
}  // namespace vq
