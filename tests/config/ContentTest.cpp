/*
 * Checks the game's content files and tables against each other and against the code that reads
 * them. Languages must have the same keys, goods must be dealt out completely and without repeats,
 * and every reward needs a picture. The later tests fix how level numbers map to file entries and
 * how the level reader treats missing and faulty values.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "config/state/LevelFile.h"
#include "config/tables/ConfigDifficulty.h"
#include "config/tables/LangChars.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Language.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ContentTest : public GameTest {
 protected:
  void SetUp() override { LaunchBare(); }
  static DataManager& State() { return DataManager::Instance(); }
};

TEST_F(ContentTest, EveryLanguageHasEveryTextAndItsShopTitle) {
  Node& title = Scene::Instance().Root().AddChild("title");
  const Image& picture = title.Add<Image>();
  std::set<std::string> english_keys;
  std::set<std::string> loading_texts;
  std::set<const Sprite*> pictures;
  // English has to come first, because its keys are the measure for the other languages.
  for (const LangFile language : {LangFile::en, LangFile::jp, LangFile::kr, LangFile::zh}) {
    SCOPED_TRACE(LangFileName(language));
    State().SetLanguage(language);
    const auto file =
        nlohmann::json::parse(Catalogue::Instance().ReadText(State().GetCurrentJsonPath()).value());
    std::set<std::string> keys;
    for (const auto& entry : file.items()) {
      keys.insert(entry.key());
      // GetString_get returns a known key unchanged and puts an unknown one in brackets, so the
      // comparison finds keys in the file that LangChars does not have.
      EXPECT_TRUE(entry.key().starts_with("ui_") || LangChars::GetString_get(entry.key()) == entry.key())
          << entry.key();
    }
    if (language == LangFile::en) english_keys = keys;
    EXPECT_THAT(keys, testing::ContainerEq(english_keys));
    for (const char* key : LangChars::All()) EXPECT_NE(State().GetString(key), "") << key;
    EXPECT_THAT(State().GetString(LangChars::winnerTips), HasSubstr("60"));
    loading_texts.insert(Language::Instance().Translate(LangChars::loading));
    State().SetLocalImg(title);
    pictures.insert(picture.GetSprite());
  }
  // Four different texts and four different pictures show that each switch took effect and none
  // fell back on another language.
  EXPECT_EQ(loading_texts.size(), 4u);
  EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(ContentTest, AMissingTextIsAnsweredWithNone) {
  // Starts with a value, so that an answer of none can be told from a callback that was not
  // called.
  std::optional<std::string> answer = "unanswered";
  State().SetString("no such key", [&](std::optional<std::string> text) { answer = text; });
  EXPECT_EQ(answer, std::nullopt);
  EXPECT_EQ(LangChars::GetString_get("no such key"), "[no such key]");
}

TEST_F(ContentTest, TheDeviceChoosesTheLanguageOnlyWhenNoneIsStored) {
  using enum LangFile;
  // Case does not matter in the code, and a country without a language of its own gets English. In
  // the last row the stored English wins over the device's "JP".
  const std::tuple<LangFile, const char*, LangFile> cases[] = {
      {no, "TW", zh}, {no, "ko", kr}, {no, "JP", jp}, {no, "FR", en}, {en, "JP", en}};
  for (const auto& [stored, country, chosen] : cases) {
    world.java.country = country;
    EditSave([stored](Data& data) { data.langCur = stored; });
    LaunchBare();
    EXPECT_EQ(Record().langCur, chosen) << country;
  }
}

TEST_F(ContentTest, TheBoxesAndTheCollectionsEachHoldTheHundredGoodsOnce) {
  std::vector<int> all(100);
  // The goods run from 11001 to 11100. Comparing the sorted lists finds a good that is missing as
  // well as one dealt twice.
  std::iota(all.begin(), all.end(), 11001);
  // The boxes do not hold all hundred by themselves; the goods unlocked from the start make up the
  // rest.
  std::vector<int> dealt = State().GetArrGoodsUnlock();
  for (const auto& [box, row] : ConfigUnlock::Data())
    dealt.insert(dealt.end(), row.goods.begin(), row.goods.end());
  std::vector<int> collected;
  for (const AchieveConfig& collection : ConfigAchieve::configs()) {
    EXPECT_EQ(collection.length, std::ssize(collection.goods));
    collected.insert(collected.end(), collection.goods.begin(), collection.goods.end());
  }
  EXPECT_THAT(dealt, testing::WhenSorted(all));
  EXPECT_THAT(collected, testing::WhenSorted(all));
}

TEST_F(ContentTest, EveryGoodAndRewardThatCanBeShownHasAPicture) {
  std::vector<std::string> addresses;
  for (const auto& [id, good] : DataManager::GetObjAllGoods()) {
    if (id > 9000) addresses.push_back(GoodPicture(good.name));
  }
  // Fixes how many goods the filter lets through, so the picture check cannot shrink unnoticed.
  EXPECT_EQ(addresses.size(), 102u);
  // Each kind of reward is a single bit, so doubling visits them one by one up to the hammer.
  for (int bit = 1; bit <= static_cast<int>(PropType::hammer); bit *= 2) {
    addresses.push_back(DataManager::GetRewardIcon(static_cast<PropType>(bit)));
  }
  for (const std::string& address : addresses)
    EXPECT_NE(Catalogue::Instance().FindSprite(address), nullptr) << address;
  // 1859 seconds are 30 minutes and 59 seconds, and the text rounds down.
  EXPECT_EQ(DataManager::GetRewardInfo(PropType::tClockInfinite, 1859).text, "x30m");
}

TEST_F(ContentTest, LevelNumbersGoRoundTheTailsOfTheirFiles) {
  // Subtracting the pointer for level 1 gives the index of the entry. Levels up to 68 go straight
  // through to entry 67. After that the last 40 entries repeat: 69 gives 28 + 1 = 29, 107 gives
  // 67, and 108 and 148 both give 28.
  for (const auto& [level, entry] : {std::pair{68, 67}, {69, 29}, {107, 67}, {108, 28}, {148, 28}}) {
    EXPECT_EQ(State().GetCommonLevelData(level) - State().GetCommonLevelData(1), entry) << level;
  }
  // Here the first 28 levels run straight through, and then entries 1 to 27 repeat. Entry 0 does
  // not come round again: 29 and 56 both give 1.
  for (const auto& [level, entry] : {std::pair{28, 27}, {29, 1}, {55, 27}, {56, 1}}) {
    EXPECT_EQ(State().GetChallengeLevelData(level) - State().GetChallengeLevelData(1), entry) << level;
  }
  for (const auto& [level, type] :
       {std::pair{5, 1}, {26, 0}, {69, 4}, {70, 1}, {74, 0}, {109, 4}, {110, 1}}) {
    EXPECT_EQ(ServerData::DifficultyOf(level), type) << level;
  }
  EXPECT_EQ(State().GetCommonLevelData(0), nullptr);
}

TEST_F(ContentTest, ALevelEntryMayLeaveValuesOut) {
  const auto levels =
      ConvertToLevelParamList(R"([{"goodKind":3,"map":[{"x":10},5],"note":"x"},{}])", "level0");
  ASSERT_EQ(levels.value().size(), 2u);
  const LevelParam& first = levels->front();
  EXPECT_EQ(first.goodKind, 3);
  // A missing time stays empty and a missing difficulty becomes -1, so both can be told from a
  // value of 0.
  EXPECT_EQ(first.levelTime, std::nullopt);
  EXPECT_EQ(first.difficulty, -1);
  EXPECT_THAT(first.map, ElementsAre(testing::FieldsAre(10, 0, 0, 0)));
  EXPECT_TRUE(levels->back().map.empty());
}

TEST_F(ContentTest, AFaultyLevelFileIsRefusedWithAnErrorThatSaysWhere) {
  // Entries are counted from 0 and levels from 1 in the messages. 4294967299 is 2^32 + 3, which
  // would turn into a harmless-looking 3 if it were cut to 32 bits.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"map":[]},{"levelTime":1.5}])", "level0, entry 1 (level 2): \"levelTime\""},
      {R"([{"map":[{"w":"230"}]}])", "entry 0 (level 1): \"w\""},
      {R"([{"goodKind":4294967299}])", "\"goodKind\""},
      {"[3]", "entry 0"},
      {"{}", "level0"},
      {"[", "JSON parsing error: "},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_FALSE(ConvertToLevelParamList(text, "level0")) << text;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace vq
