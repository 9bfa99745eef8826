/*
 * Tests the desktop replacements for adverts and for the Java side, which show sheets that are
 * driven by steps and pointer events. A test opens a sheet, advances it with Wait(), presses a
 * button with Tap() and then takes the resulting events or messages. No real time passes, since a
 * second is just kStepsPerSecond calls of Step(). The last test covers the country taken from a
 * locale name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/DesktopJava.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum AdvertEvent::Type;

void Wait(Sheet& sheet, int seconds) {
  for (int step = 0; step < seconds * kStepsPerSecond; ++step) sheet.Step();
}

void Tap(Sheet& sheet, const Rect& button) {
  sheet.PointerDown(button.Centre());
  sheet.PointerUp(button.Centre());
}

TEST(DesktopAdverts, RewardsOnlyAVideoThatWasWatchedToItsEnd) {
  struct Case {
    AdvertKind kind;
    int seconds;
    Rect button;
    std::vector<AdvertEvent::Type> events;
  };
  // The reward depends on the time watched, not on the button: both earn it after 5 seconds. After
  // 4 seconds the close button ends the video without a reward, and the done button does nothing
  // yet.
  const Case cases[] = {
      {AdvertKind::Rewarded,
       5,
       AdvertCard::kDoneButton,
       {Loaded, Displayed, RevenuePaid, ReceivedReward, Hidden}},
      {AdvertKind::Rewarded,
       5,
       AdvertCard::kCloseButton,
       {Loaded, Displayed, RevenuePaid, ReceivedReward, Hidden}},
      {AdvertKind::Rewarded, 4, AdvertCard::kCloseButton, {Loaded, Displayed, RevenuePaid, Hidden}},
      {AdvertKind::Rewarded, 4, AdvertCard::kDoneButton, {Loaded, Displayed}},
      {AdvertKind::Interstitial, 3, AdvertCard::kDoneButton, {Loaded, Displayed, RevenuePaid, Hidden}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    DesktopAdverts adverts;
    adverts.Load(test.kind, "");
    adverts.Show(test.kind, "");
    ASSERT_NE(adverts.OpenSheet(), nullptr);
    Wait(*adverts.OpenSheet(), test.seconds);
    Tap(*adverts.OpenSheet(), test.button);

    std::vector<AdvertEvent::Type> events;
    for (const AdvertEvent& event : adverts.TakeEvents()) events.push_back(event.type);
    EXPECT_EQ(events, test.events);
    // The sheet must be gone exactly when the last expected event is Hidden.
    EXPECT_EQ(adverts.OpenSheet() == nullptr, test.events.back() == Hidden);
    // Showing uses up the loaded advert, so another Load() is needed before it is ready again.
    EXPECT_FALSE(adverts.IsReady(test.kind, ""));
  }
}

TEST(DesktopAdverts, TheBannerKeepsToItsStripAndCausesNoRedraw) {
  const Sprite sprite{.file = {}, .size = {10, 10}, .slice = {}};
  DrawList frame;
  Painter painter(frame, [&](const std::string&) { return &sprite; });
  DesktopAdverts adverts;
  adverts.DrawBanner(painter);
  EXPECT_TRUE(frame.items.empty());

  adverts.ShowBanner("");
  adverts.DrawBanner(painter);
  // Empties the frame while keeping its contents, so that the second drawing can be compared
  // alone. Equal lists mean that the banner gives no reason to redraw.
  const DrawList first = std::exchange(frame, {});
  adverts.DrawBanner(painter);
  EXPECT_TRUE(frame == first);
  ASSERT_FALSE(frame.items.empty());
  for (const DrawItem& item : frame.items) EXPECT_LE(item.rect.max.y, kCanvasRect.min.y + 70);
}

class DesktopJavaTest : public testing::Test {
 protected:
  // Only "gold1" has a price; any other product counts as unknown.
  DesktopJava java_{[](const std::string& product) {
    return product == "gold1" ? std::optional<std::string>("$1.99") : std::nullopt;
  }};
};

TEST_F(DesktopJavaTest, AnswersEveryPurchase) {
  java_.BuyItem("gold1");
  Wait(*java_.OpenSheet(), 1);
  Tap(*java_.OpenSheet(), PurchaseSheet::kBuyButton);
  // A purchase sends two messages, in this order. Taking them empties the list, so the next check
  // sees only later ones.
  EXPECT_THAT(java_.TakeMessages(),
              ElementsAre(FieldsAre("BuySucc", "gold1"), FieldsAre("BuySuccEvent", "gold1")));

  java_.BuyItem("gold1");
  Wait(*java_.OpenSheet(), 1);
  Tap(*java_.OpenSheet(), PurchaseSheet::kCancelButton);
  // An unknown product fails immediately, without opening a sheet.
  java_.BuyItem("moon");
  EXPECT_THAT(java_.TakeMessages(),
              ElementsAre(FieldsAre("BuyCancle", "gold1"), FieldsAre("BuyFail", "moon")));
  EXPECT_EQ(java_.OpenSheet(), nullptr);
}

TEST_F(DesktopJavaTest, OnlyADeliberateTapBuys) {
  java_.BuyItem("gold1");
  Sheet& sheet = *java_.OpenSheet();
  const Vec2 buy = PurchaseSheet::kBuyButton.Centre();
  Tap(sheet, PurchaseSheet::kBuyButton);  // while it opens
  Wait(sheet, 1);

  // A press that begins on one button and ends on another triggers neither.
  sheet.PointerDown(PurchaseSheet::kCancelButton.Centre());
  sheet.PointerUp(buy);

  sheet.PointerDown(buy);
  // After a cancel, the release over the buy button no longer belongs to a press.
  sheet.PointerCancel();
  sheet.PointerUp(buy);

  EXPECT_TRUE(sheet.IsOpen());
  EXPECT_TRUE(java_.TakeMessages().empty());
}

TEST_F(DesktopJavaTest, OpensOnlyWebAddresses) {
  // Includes near misses: "httpx" merely begins like a web scheme, and a leading space is not
  // trimmed.
  for (const char* url : {"", "/Policy.html", "file:///etc/passwd", "--help", "httpx://a", " https://a"}) {
    EXPECT_THROW(java_.OpenUrl(url), std::invalid_argument) << url;
  }
}

TEST(CountryOfLocale, IsTheTerritory) {
  // The territory follows the underscore and ends at "." or "@". In "en.ISO_8859-1" the underscore
  // belongs to the encoding, so there is no country.
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "JP"}, {"de_AT@euro", "AT"}, {"ko_KR", "KR"}, {"C.UTF-8", ""}, {"en.ISO_8859-1", ""}};
  for (const auto& [locale, country] : cases) EXPECT_EQ(CountryOfLocale(locale), country) << locale;
}

}  // namespace
}  // namespace vq
