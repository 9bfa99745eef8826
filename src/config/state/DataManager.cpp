/*
 * Holds the player's record for the whole game and moves it between memory and the settings store.
 * At start InitData reads the stored texts into one Data, repairs it, prepares the day, levels,
 * language and props from it, and only then allows saving. From there on, code changes the data in
 * place and calls SetData, which writes each text anew. The level lists are loaded once by
 * InitLevelData and looked up by level number, and node pools are served to callers that own them.
 */
#include "config/state/DataManager.h"

#include <algorithm>

#include "config/CConst.h"
#include "config/state/LevelFile.h"
#include "config/state/Sanitize.h"
#include "config/state/SaveFormat.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace vq {
namespace {

constexpr int kMultiDataMax = 9;

// One stored text with its reader and writer. Loading and saving both walk the same table, so a
// new text needs just a row here.
struct StoredText {
  const char* key;
  bool (*read)(std::string_view, Data&);
  std::string (*write)(const Data&);
};

// In reading order: the challenge's own text replaces the short copy in "gameData".
constexpr StoredText kStoredTexts[] = {
    {CConst::localDataKey, SaveFormat::ReadGameData, SaveFormat::WriteGameData},
    {CConst::localDataKey_challenge, SaveFormat::ReadChallenge, SaveFormat::WriteChallenge},
    {CConst::localDataKey_extra, SaveFormat::ReadExtra, SaveFormat::WriteExtra},
};

std::optional<std::vector<LevelParam>> LoadLevelData(std::string_view levelName) {
  const std::string address = fmt::format("{}{}.json", CConst::pathLevel, levelName);
  const std::optional<std::string> text = Catalogue::Instance().ReadText(address);
  if (text) return ConvertToLevelParamList(*text, levelName);
  Log::Error("Failed to load JSON data from path: {}", address);
  return std::nullopt;
}

// The pointer leads into the list itself, so it must not be kept across another InitLevelData,
// which replaces the lists.
const LevelParam* EntryAt(const std::vector<LevelParam>& entries, int index) {
  return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

}  // namespace

DataManager::DataManager(const Platform& platform)
    : loginTime(platform.clock.UnixSeconds()), platform_(platform) {
  ApplyLanguage();
}

// The record must be loaded first, because the later steps work on its data.
void DataManager::InitData(const Ref<Node>& nodeAni) {
  LoadRecord();
  Log::Debug("NativeCall method: setRevenue {}", data.advert.revenue);
  InitDay();
  InitChallenge();
  InitLevelData();
  InitLanguage();
  InitGoodStore();
  PayAllOwed();
  InitPropState();
  InitTimeInfinite();

  nodeVideo_ = nodeAni;
  if (nodeVideo_) {
    nodeVideo_->MoveToFront();
    nodeVideo_->SetActive(false);
  }
  // Until this is set, Save does nothing, so calls to SetData during the first start cannot
  // overwrite the stored texts with a half-prepared record.
  loaded_ = true;
  SetData();
}

void DataManager::LoadRecord() {
  // Reading starts from a new player's record, so a text that is absent or empty leaves the
  // defaults standing.
  data = Data{.installtime = LocalMsSinceYear1()};
  for (const StoredText& stored : kStoredTexts) {
    const std::string text = platform_.store.Get(stored.key).value_or("");
    if (text.empty() || stored.read(text, data)) continue;
    // The text is copied to a second key because the next save writes over the original one.
    const std::string kept = std::string(stored.key) + CConst::localDataSuffix_unreadable;
    platform_.store.Set(kept, text);
    // Only the main record's failure is remembered; the other texts are just kept and logged. The
    // string_view makes this compare characters, not pointers.
    if (stored.key == std::string_view(CConst::localDataKey)) unreadable_record_ = kept;
    Log::Error("The stored setting \"{}\" cannot be read. Its text is kept as \"{}\".", stored.key, kept);
  }
  // Runs after the last text, since each reader may change what an earlier one set.
  Sanitize(data);
  Log::Debug("获取本地数据：{}", SaveFormat::WriteGameData(data));
}

void DataManager::SetData() { Save(/*synced=*/false); }

// The store logs a write that fails and makes it good with the next one.
void DataManager::Save(bool synced) {
  if (!loaded_) return;
  std::vector<SettingsStore::Entry> entries;
  // All the texts go into a single Write, including those whose data has not changed.
  for (const StoredText& stored : kStoredTexts) entries.push_back({stored.key, stored.write(data)});
  using enum SettingsStore::Durability;
  platform_.store.Write(entries, synced ? Synced : Normal);
}

void DataManager::ChangeMax() {
  data.boxGood.max = kGoodsBoxCount;
  data.MultiData.max = kMultiDataMax;
  SetData();
}

void DataManager::SetGameState(StateGame state) {
  stateLast = stateCur;
  stateCur = state;
}

bool DataManager::IsAlternativeCountry(std::string_view code) {
  return std::ranges::find(countryKeyArr, code) != countryKeyArr.end();
}

bool DataManager::IsAlwaysOnlineCountry(std::string_view code) {
  constexpr std::array<std::string_view, 4> kCountries = {"CU", "CN", "KP", "SY"};
  return std::ranges::find(kCountries, code) != kCountries.end();
}

// Takes the node that has waited longest and drops entries that are null or being destroyed. When
// none is left it clones `node`, which must therefore not be null, under the same parent.
Node& DataManager::PoolGet(const Ref<Node>& node, ObjectPoolInfo& objPool) {
  while (!objPool.pool.empty()) {
    const Ref<Node> oldest = objPool.pool.front();
    objPool.pool.pop_front();
    if (oldest && !oldest->IsDestroying()) return *oldest;
  }
  return node->Clone(node->Parent());
}

// A full pool destroys the node instead of keeping it, so the caller must not use it afterwards.
void DataManager::PoolPut(const Ref<Node>& node, ObjectPoolInfo& objPool) {
  if (std::ssize(objPool.pool) > objPool.max) {
    node->Destroy();
  } else {
    objPool.pool.push_back(node);
  }
}

// A list that fails to load stays empty, and the lookups below then return null instead of an
// entry.
void DataManager::InitLevelData() {
  main_levels_ = LoadLevelData("level0");
  if (!main_levels_) Log::Error("加载关卡数据 level0 出错");
  challenge_levels_ = LoadLevelData("level2");
  if (!challenge_levels_) Log::Error("加载挑战关卡数据 level2 出错");
}

// Null also when the index falls outside the list, so callers must check the result.
const LevelParam* DataManager::GetCommonLevelData(int level) const {
  if (main_levels_) return EntryAt(*main_levels_, CommonLevelIndex(level));
  Log::Error("levelParams is null in datamanager");
  return nullptr;
}

const LevelParam* DataManager::GetChallengeLevelData(int level) const {
  const int index = ChallengeLevelIndex(level);
  const LevelParam* entry = challenge_levels_ ? EntryAt(*challenge_levels_, index) : nullptr;
  if (entry == nullptr) Log::Warning("Level {} is out of range in data2.", index + 1);
  return entry;
}

// The same flag decides here and in GameType, so the number and the name always refer to the same
// mode.
int DataManager::CurrentLevel() const {
  return enterChallengeBool ? data.challengeData.level : data.boxData.level;
}

const char* DataManager::GameType() const { return enterChallengeBool ? "challenge" : "level"; }

}  // namespace vq
