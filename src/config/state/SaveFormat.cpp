/*
 * Turns the record into three JSON texts and back. ToJson and FromJson handle a value by its kind,
 * as a scalar, optional, list, map or record, and call themselves for what it contains. For
 * records both follow the same field list in Stored, so a field added there is written and read
 * alike. Fields kept out of the main text are added by name in the challenge and extra functions.
 * Writing goes through Dump and reading through Parse, neither of which lets odd text end in an
 * exception.
 */
#include "config/state/SaveFormat.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>

namespace vq::SaveFormat {
namespace {

using JsonOut = nlohmann::ordered_json;
// Not the ordered kind, which copies its members recursively as it grows: deep nesting would crash it.
using JsonIn = nlohmann::json;

// Stored<R>::Visit calls visit(name, field) for each stored field of a record, in the order of the text.
template <class R>
struct Stored;

// The member's name becomes the key in the text, so renaming a listed member changes the save
// format. The macro works only where `record` and `visit` are in scope.
#define F(field) visit(#field, record.field)
// The commas between the fields become comma operators, which run the visits from left to right
// and so fix the order of the text. `auto&` lets one list serve a const record for writing and a
// mutable one for reading.
#define VQ_STORED(Record, ...)                                                                     \
  template <>                                                                                      \
  struct Stored<Record> {                                                                          \
    static void Visit([[maybe_unused]] auto& record, [[maybe_unused]] auto visit) { __VA_ARGS__; } \
  };

// A record type used inside another needs an entry too, or the code does not compile. Members left
// out of a list are not stored through it: ChallengeData omits `date` and TowerData omits
// `giftBool`, which travel in the other texts.
VQ_STORED(UserInfo, F(id), F(name))
VQ_STORED(AdvertDetail, F(time), F(level))
VQ_STORED(Advert::Record, F(video), F(advert))
VQ_STORED(Advert, F(isRemove), F(record), F(count), F(s2sCount), F(isCpe), F(revenue))
VQ_STORED(Strength, F(count), F(total), F(tCount), F(tTotal), F(buyCoin), F(tInfinite))
VQ_STORED(Prop, F(type), F(count), F(unlock), F(isGuide), F(tInfinite), F(state))
VQ_STORED(Wins, F(count), F(start), F(unlock))
VQ_STORED(BoxSuipian, F(level), F(count), F(add), F(startLevel))
VQ_STORED(BoxLoop, F(start), F(length))
VQ_STORED(BoxProgress, F(level), F(count), F(add), F(loop))
VQ_STORED(BoxGood_dataManager, F(level), F(count), F(add), F(max))
VQ_STORED(BoxAreas, F(cur), F(newArea))
VQ_STORED(DataAchieve, F(isGet))
VQ_STORED(Times, F(count), F(total))
VQ_STORED(BoxData::Point, F(theme), F(commodity), F(achieves))
VQ_STORED(BoxData::GoodUnlock)
VQ_STORED(BoxData, F(first), F(level), F(timesCoin), F(timesLive), F(point), F(goodUnlock))
VQ_STORED(About, F(year), F(month), F(dayMonth), F(dayTotal))
VQ_STORED(ChallengeData::Guide, F(isTouchChallenge), F(isTouchGift))
VQ_STORED(ChallengeData, F(level), F(about), F(limit), F(guide))
VQ_STORED(MultiData::PlayerLevelMsg, F(player1), F(player2), F(player3), F(player4), F(player5), F(player6))
VQ_STORED(MultiData::PlayerLevelArr)
VQ_STORED(MultiData, F(lockRanking), F(isTouch_guide), F(beginTime), F(joinBool), F(myLevel), F(add), F(max),
          F(playerLevelMsg), F(playerLevelArr), F(refreshNum), F(netWorkBool))
VQ_STORED(SpringData, F(lockPlayer), F(lockPlayerNum), F(joinTime), F(isTouch_guide), F(beginTime),
          F(joinBool), F(myLevel), F(add), F(max), F(netWorkBool), F(playerMax), F(playerNow), F(payNum),
          F(adsNum), F(exit), F(firstOpen))
VQ_STORED(TowerData, F(joinTime), F(joinBool), F(add), F(max), F(myLevel), F(haveGiftpack), F(getAllGift),
          F(yanhuaBool))
VQ_STORED(Data, F(daoliuNum), F(enterGame), F(actTime), F(actName), F(openGiftPackNum), F(backMenuNum),
          F(firstGiftPack), F(buyNum), F(packageGiftArr), F(buyNumAddTime), F(buyNumAddLevel),
          F(countryKey_data), F(langCur), F(userInfo), F(advert), F(day), F(isEvaluate), F(installtime),
          F(numCoin), F(numReplay), F(strength), F(prop), F(wins), F(boxSuipian), F(boxLevel), F(boxXingxing),
          F(boxGood), F(boxAreas), F(dataAchieve), F(boxData), F(challengeData), F(MultiData), F(SpringData),
          F(towerData), F(firstOpeneveryDay), F(evenyDayFirstLogIn), F(everyDayFirstLoginTime), F(usePropNum),
          F(loginDaysNum), F(firstNoads))

// Only in "gameData_challenge".
VQ_STORED(PropRewardType, F(type), F(number))
VQ_STORED(ChallengeReward, F(isGet), F(total), F(props))
VQ_STORED(ChallengeDayParam, F(dayWeek), F(dayTotal), F(state))
VQ_STORED(ChallengeMonthParam, F(count), F(reward), F(objDay))

// Only in "gameData_extra".
VQ_STORED(GiftBool, F(getBool), F(receive))
VQ_STORED(OwedReward, F(id), F(reward))
VQ_STORED(WinParam, F(tCount), F(disBoxGood), F(disBoxLevel), F(disBoxSuipian), F(disBoxXingxing))

#undef VQ_STORED
#undef F

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
// Rebuilding the optional from its value_type keeps out containers, which have a value_type as
// well.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
// A string is a random access range too, so it must be ruled out here to be stored as text.
template <class T>
concept List = std::ranges::random_access_range<T> && !Scalar<T>;

template <class T>
JsonOut ToJson(const T& value) {
  if constexpr (Scalar<T>) {
    // An enum is written as its number.
    return value;
  } else if constexpr (Optional<T>) {
    // An empty optional is written as null. Reading null does not clear the field, since null is
    // the wrong type for its content and the old value stays.
    return value ? ToJson(*value) : JsonOut();
  } else if constexpr (List<T>) {
    // Created as an array outright, so that an empty list is written as [] and not as null, which
    // the reader would refuse.
    JsonOut list = JsonOut::array();
    for (const auto& element : value) list.push_back(ToJson(element));
    return list;
  } else if constexpr (Map<T>) {
    JsonOut object = JsonOut::object();
    // JSON keys are strings, so numbers are written in decimal and ReadMap parses them back. The
    // map's own order is kept, with 2 before 10.
    for (const auto& [key, element] : value) object[std::to_string(key)] = ToJson(element);
    return object;
  } else {
    JsonOut object = JsonOut::object();
    Stored<T>::Visit(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
    return object;
  }
}

// Each reader gives false, and leaves `value` alone, when `json` is of the wrong type.
template <class T>
bool FromJson(const JsonIn& json, T& value);

template <class T>
void ReadField(const JsonIn& object, const char* name, T& value) {
  // The result of FromJson is ignored on purpose: one bad field keeps its old value and the rest
  // are still read.
  if (const auto found = object.find(name); found != object.end()) FromJson(*found, value);
}

// A number too large for its field takes the nearest value that fits.
template <class T>
T NearestInteger(const JsonIn& json) {
  using Limits = std::numeric_limits<T>;
  // Large unsigned values need their own path, as they would turn negative if read as signed. For
  // an int field, 3000000000 becomes 2147483647. The caller must already have checked that the
  // number is an integer.
  if (json.is_number_unsigned()) {
    return static_cast<T>(std::min<std::uint64_t>(json.get<std::uint64_t>(), Limits::max()));
  }
  return static_cast<T>(std::clamp<std::int64_t>(json.get<std::int64_t>(), Limits::min(), Limits::max()));
}

template <Scalar T>
bool ReadScalar(const JsonIn& json, T& value) {
  // bool comes first because it is an arithmetic type too and would otherwise be read as a number.
  if constexpr (std::same_as<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
  } else if constexpr (std::same_as<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get<std::string>();
  } else if constexpr (std::same_as<T, float>) {
    if (!json.is_number()) return false;
    constexpr double kMax = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so 1e39 is first brought down to
    // the largest float.
    value = static_cast<float>(std::clamp(json.get<double>(), -kMax, kMax));
  } else {
    if (!json.is_number_integer()) return false;
    // An enum is read as an int and not compared with its enumerators, so the result may be a
    // number that none of them has. A number such as 1.0 is refused above, as JSON holds it as a
    // float.
    value = static_cast<T>(NearestInteger<std::conditional_t<std::is_enum_v<T>, int, T>>(json));
  }
  return true;
}

// A list of fixed length keeps that length, however long the stored one is.
template <class T, std::size_t N>
void ReadList(const JsonIn& json, std::array<T, N>& list) {
  // If three entries are stored for a list of five, the last two elements keep their values. An
  // entry of the wrong type also leaves its element alone.
  for (std::size_t i = 0; i < std::min(N, json.size()); ++i) FromJson(json[i], list[i]);
}

template <class T>
void ReadList(const JsonIn& json, std::vector<T>& list) {
  // A vector is replaced, not overlaid: its old elements are gone even when the stored list is
  // empty.
  list.clear();
  for (const JsonIn& stored : json) {
    // A record may be known by its position, so a bad one leaves a blank. A bad name is dropped.
    if (!FromJson(stored, list.emplace_back()) && Scalar<T>) list.pop_back();
  }
}

template <class T>
void ReadMap(const JsonIn& json, std::map<int, T>& map) {
  for (const auto& item : json.items()) {
    const std::string& name = item.key();
    int key = 0;
    // The whole key must be a number that fits an int. "12" is taken, while "12a", "+3" and an
    // empty key are skipped.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    // map[key] creates the entry before the value is read, so a value of the wrong type still
    // leaves a default entry. Entries whose keys are not in the text stay.
    if (error == std::errc() && end == name.data() + name.size()) FromJson(item.value(), map[key]);
  }
}

template <class T>
bool FromJson(const JsonIn& json, T& value) {
  if constexpr (Scalar<T>) {
    return ReadScalar(json, value);
  } else if constexpr (Optional<T>) {
    // Read into a new value, so a failure leaves the optional as it was and a stored record fills
    // in over defaults, not over the old content.
    typename T::value_type present{};
    if (!FromJson(json, present)) return false;
    value = present;
  } else if constexpr (List<T>) {
    if (!json.is_array()) return false;
    ReadList(json, value);
  } else if constexpr (Map<T>) {
    if (!json.is_object()) return false;
    ReadMap(json, value);
  } else {
    if (!json.is_object()) return false;
    // Once the text is an object the result is true, even if none of its fields could be used.
    Stored<T>::Visit(value, [&](const char* name, auto& field) { ReadField(json, name, field); });
  }
  return true;
}

// Shared by WriteExtra and ReadExtra, so the keys cannot drift apart. They are spelled out by hand
// because some of the fields lie inside other records.
void VisitExtra(auto& data, auto visit) {
  visit("shopLimit", data.shopLimit);
  visit("noadsOfferTaken", data.noadsOfferTaken);
  visit("giftBool", data.towerData.giftBool);
  visit("springParam", data.springParam);
  visit("springParamDay", data.springParamDay);
  visit("winCoinsDue", data.winCoinsDue);
  visit("owed", data.owed);
  visit("loginClaimDay", data.loginClaimDay);
}

// Malformed text gives a discarded value instead of an exception. It is not an object, so each
// reader then returns false.
JsonIn Parse(std::string_view text) { return JsonIn::parse(text, nullptr, /*allow_exceptions=*/false); }

// Texts from the Java side need not be valid UTF-8, and must not make a save fail.
std::string Dump(const JsonOut& json) { return json.dump(-1, ' ', false, JsonOut::error_handler_t::replace); }

}  // namespace

std::string WriteGameData(const Data& data) { return Dump(ToJson(data)); }

bool ReadGameData(std::string_view text, Data& data) { return FromJson(Parse(text), data); }

std::string WriteChallenge(const Data& data) {
  JsonOut json = ToJson(data.challengeData);
  // Added by hand because the field list of ChallengeData also serves the main text, which must
  // not carry the calendars.
  json["date"] = ToJson(data.challengeData.date);
  return Dump(json);
}

bool ReadChallenge(std::string_view text, Data& data) {
  const JsonIn json = Parse(text);
  // Reading into a default record means that absent fields take their defaults, not the values of
  // the previous record. `data` changes only after the text has proved to be an object.
  ChallengeData challenge;
  if (!FromJson(json, challenge)) return false;
  ReadField(json, "date", challenge.date);
  data.challengeData = std::move(challenge);
  return true;
}

std::string WriteExtra(const Data& data) {
  JsonOut json = JsonOut::object();
  VisitExtra(data, [&](const char* name, const auto& field) { json[name] = ToJson(field); });
  // An empty result is left out altogether, and ReadExtra then keeps whatever springParam `data`
  // already holds.
  if (data.springParam.IsEmpty()) json.erase("springParam");
  return Dump(json);
}

bool ReadExtra(std::string_view text, Data& data) {
  const JsonIn json = Parse(text);
  // Without this check, unusable text would leave the fields alone but still be reported as read.
  if (!json.is_object()) return false;
  VisitExtra(data, [&](const char* name, auto& field) { ReadField(json, name, field); });
  return true;
}

}  // namespace vq::SaveFormat
