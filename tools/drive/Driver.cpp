/*
 * Drives the game by lines of text: each line is a command, and each gets one JSON object as its
 * answer. Run takes the first word, finds its handler in a table and lets the handler read the
 * remaining words; what the handler returns is merged into the answer. A handler reports failure
 * by throwing, which Run turns into an answer with the error's text, so a bad line does not end
 * the session. The harness and its scripted world last from line to line, so the order of commands
 * matters: a save set before the start is there when the game launches.
 */
#include "Driver.h"

#include <charconv>
#include <cmath>

#include "config/state/DataManager.h"
#include "config/state/SaveFormat.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

using Json = Driver::Json;

// Keeps every sum of times and every conversion of a number far from overflow.
constexpr double kLargestNumber = 1e11;

// Tells a missing value, which becomes null, from an empty one, which stays an empty string.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

// The slots are given as points in the world, the same kind of point that the harness takes for a
// touch, so a client can use them for a drag as they are.
Json DescribeBox(const GameBox& game, const BoxParam& box) {
  Json slots = Json::array();
  // A frame box has a single slot, so it gives one point, and its goods are put in column 0 below
  // whatever column they hold.
  for (int column = 0; column < (box.isFrame ? 1 : kColumns); ++column) {
    const Vec2 centre = game.WorldPoint({box.index, column});
    slots.push_back({centre.x, centre.y});
  }
  Json goods = Json::array();
  for (const GoodParam& good : game.GetBoard().goods) {
    // The board keeps the goods of all boxes in one list. Every layer is included, not just the
    // front one.
    if (good.slot.box != box.index) continue;
    goods.push_back(
        {{"kind", good.keyGood}, {"layer", good.slot.layer}, {"column", box.isFrame ? 0 : good.slot.column}});
  }
  return {{"name", "box_" + std::to_string(box.index)},
          {"frame", box.isFrame},
          {"locked", static_cast<int>(box.locked)},
          {"slots", slots},
          {"goods", goods}};
}

}  // namespace

// Takes the next word and leaves the space after it in place, which Rest counts on: "tap Close 2"
// gives "tap" and leaves " Close 2".
std::string Driver::Words::Word() {
  // Has to come first, as the next line needs a character other than a space to find.
  if (AtEnd()) throw std::invalid_argument("a word is missing");
  rest_.remove_prefix(rest_.find_first_not_of(' '));
  std::string word(rest_.substr(0, rest_.find(' ')));
  rest_.remove_prefix(word.size());
  return word;
}

double Driver::Words::Number() {
  const std::string word = Word();
  const char* const end = word.data() + word.size();
  double number = 0;
  // from_chars takes no leading plus sign, so it is stepped over.
  const auto result = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, number);
  // The whole word must be used up, so "12abc" is refused. The comparison is negated so that NaN,
  // which from_chars can read and which compares false with everything, is refused too.
  if (result.ec != std::errc{} || result.ptr != end || !(std::abs(number) <= kLargestNumber)) {
    throw std::invalid_argument("not a number: " + word);
  }
  return number;
}

// The braces matter: they fix the order of evaluation from left to right, so x is read before y.
// The arguments of an ordinary call have no such order.
Vec2 Driver::Words::Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

// Gives the position of the word in the list: with {"off", "on"}, "on" is 1. It must be the last
// word of the line, as it also checks for the end.
int Driver::Words::Choice(std::initializer_list<std::string_view> choices) {
  const std::string word = Word();
  const auto* found = std::ranges::find(choices, word);
  if (found == choices.end()) throw std::invalid_argument("unknown word: " + word);
  End();
  return static_cast<int>(found - choices.begin());
}

std::string Driver::Words::Rest() {
  // Drops only the one space that separates the text from the word before. Further spaces belong
  // to the text.
  if (!rest_.empty()) rest_.remove_prefix(1);
  return std::string(std::exchange(rest_, {}));
}

// Called before a handler acts, so that a line with a word too many is refused with nothing
// changed.
void Driver::Words::End() const {
  if (!AtEnd()) throw std::invalid_argument("too many words");
}

Json Driver::Run(std::string_view line) {
  struct Command {
    std::string_view name;
    Json (Driver::*run)(Words&);
    // Set for commands that touch a running game. The others work on the store or the scripted
    // world, or start and stop the game.
    bool needs_game;
  };
  static constexpr Command kCommands[] = {
      {"set", &Driver::Set, false},
      {"get", &Driver::Get, false},
      {"start", &Driver::Start, false},
      {"kill", &Driver::Kill, false},
      {"clock", &Driver::MoveClock, false},
      {"java", &Driver::Java, false},
      {"host", &Driver::Host, false},
      {"sent", &Driver::Sent, false},
      {"wait", &Driver::Wait, true},
      {"down", &Driver::Point<&Harness::Down>, true},
      {"move", &Driver::Point<&Harness::Move>, true},
      {"up", &Driver::Point<&Harness::Up>, true},
      {"tap", &Driver::Tap, true},
      {"play", &Driver::Play, true},
      {"board", &Driver::DescribeBoard, true},
      {"state", &Driver::State, true},
      {"shot", &Driver::Shot, true},
      {"tree", &Driver::Tree, true},
  };

  try {
    Words words(line);
    const std::string name = words.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument("unknown command: " + name);
    // Checked here once, so the handlers marked in the table need no check of their own.
    if (command->needs_game && !game_.IsRunning()) throw std::runtime_error("the game is not running");
    Json answer{{"ok", true}};
    // A handler with nothing to tell returns null, and the answer is then just the ok.
    if (const Json result = (this->*command->run)(words); result.is_object()) answer.update(result);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

// The value is the rest of the line, so JSON with spaces in it is stored whole and needs no
// quotes.
Json Driver::Set(Words& words) {
  const std::string key = words.Word();
  const std::string text = words.Rest();
  if (!game_.Store().Set(key, text)) throw std::runtime_error("the store cannot be written");
  return {{"value", text}};
}

Json Driver::Get(Words& words) {
  const std::string key = words.Word();
  words.End();
  return {{"value", OrNull(game_.Store().Get(key))}};
}

Json Driver::Start(Words& words) {
  words.End();
  if (game_.IsRunning()) throw std::runtime_error("the game is already running");
  // Called for its effect alone: errors left from an earlier run should not count in the state of
  // the new one.
  game_.TakeErrors();
  game_.Launch();
  return {};
}

Json Driver::Kill(Words& words) {
  words.End();
  game_.Kill();
  return {};
}

Json Driver::Wait(Words& words) {
  const double seconds = words.Number();
  words.End();
  if (seconds < 0) throw std::invalid_argument("time does not run backwards");
  game_.Wait(Seconds(seconds));
  return {};
}

Json Driver::MoveClock(Words& words) {
  const double seconds = words.Number();
  words.End();
  // Whole milliseconds: 1.5 becomes 1500. The largest number allowed gives 1e14, which a long long
  // holds easily. Unlike a wait, a negative time is accepted.
  game_.world.clock.Advance(std::llround(seconds * 1000));
  return {};
}

// The input is a template argument, so that each of the three touch commands is a plain member
// function that fits the table.
template <void (Harness::*Input)(Vec2)>
Json Driver::Point(Words& words) {
  const Vec2 at = words.Point();
  words.End();
  (game_.*Input)(at);
  return {};
}

Json Driver::Tap(Words& words) {
  const std::string handler = words.Word();
  const double index = words.AtEnd() ? 0 : words.Number();
  words.End();
  // The index was read as a double, so 1.5 has to be turned away here.
  if (index < 0 || index != std::floor(index)) throw std::invalid_argument("not an index");
  // Compared as a double before the cast, because an index such as 1e11 does not fit in an int.
  // One beyond the last button is no error: it answers that nothing was clicked.
  const bool exists = index < static_cast<double>(game_.ShownButtons(handler).size());
  return {{"clicked", exists && game_.Tap(handler, static_cast<int>(index))}};
}

Json Driver::Play(Words& words) {
  words.End();
  return {{"moves", TestPlayer(game_).Play()}};
}

Json Driver::DescribeBoard(Words& words) {
  words.End();
  const GameBox* game = ShownBoard();
  if (game == nullptr) throw std::runtime_error("no level is open");
  Json boxes = Json::array();
  for (const BoxParam& box : game->GetBoard().boxes) boxes.push_back(DescribeBox(*game, box));
  return {{"seconds", game->Clock().count},
          {"cleared", GoodsCount(game->GetBoard())},
          {"total", game->GetBoard().goodsTotal},
          {"paused", game->IsPaused()},
          {"boxes", boxes}};
}

Json Driver::State(Words& words) {
  words.End();
  Json buttons = Json::array();
  for (const Button* button : game_.ReachableButtons()) buttons.push_back(button->HandlerName());
  return {{"screen", game_.Screen()},
          {"dialog", game_.Dialog().empty() ? Json() : Json(game_.Dialog())},
          {"overlays", game_.Overlays()},
          {"buttons", buttons},
          {"texts", game_.Texts()},
          {"data", Json::parse(SaveFormat::WriteGameData(DataManager::Instance().data))},
          {"nodes", Scene::Instance().NodeCount()},
          {"errors", game_.Errors().size()}};
}

Json Driver::Java(Words& words) {
  std::string method = words.Word();
  // No argument at all is passed on as nullopt, which is not the same as an empty string.
  game_.world.java.Post(std::move(method), words.AtEnd() ? std::nullopt : std::optional(words.Rest()));
  return {};
}

// Sets how the scripted world answers the game. A setting holds until another command changes it.
Json Driver::Host(Words& words) {
  ScriptedWorld& world = game_.world;
  const std::string what = words.Word();
  if (what == "country") {
    world.java.country = words.Word();
  } else if (what == "network") {
    world.java.network = words.Choice({"off", "on"}) == 1;
  } else if (what == "advert") {
    // The position is cast straight to the enum, so the words must stay in the order of its
    // values. The same goes for the purchase below.
    world.adverts.outcome = ScriptedAdverts::Outcome{words.Choice({"complete", "close", "fail", "none"})};
  } else if (what == "purchase") {
    world.java.purchase = ScriptedJava::Purchase{words.Choice({"ok", "cancel", "fail", "silent"})};
  } else {
    throw std::invalid_argument("unknown word: " + what);
  }
  return {};
}

// Hands over the records and empties them, so each answer holds only what was sent since the last
// one.
Json Driver::Sent(Words& words) {
  words.End();
  Json analytics = Json::array();
  for (const auto& event : std::exchange(game_.world.analytics.events, {})) {
    Json record{{"key", event.name}};
    for (const auto& parameter : event.parameters) {
      // The value is a variant. Visiting it keeps its own type in the JSON, so a number does not
      // become text.
      std::visit([&](const auto& value) { record[parameter.name] = value; }, parameter.value);
    }
    analytics.push_back(record);
  }
  Json java = Json::array();
  for (const auto& call : std::exchange(game_.world.java.calls, {})) {
    java.push_back(call.argument.empty() ? call.method : call.method + " " + call.argument);
  }
  return {{"analytics", analytics}, {"urls", std::exchange(game_.world.http.urls, {})}, {"java", java}};
}

Json Driver::Shot(Words& words) {
  if (words.AtEnd()) throw std::invalid_argument("the file is missing");
  // The rest of the line, not a word, so that a path may contain spaces.
  const std::string file = words.Rest();
  if (!game_.Shot(file)) throw std::runtime_error("cannot write " + file);
  return {};
}

Json Driver::Tree(Words& words) {
  words.End();
  return {{"tree", game_.Tree()}};
}

}  // namespace vq
