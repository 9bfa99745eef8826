#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "support/Harness.h"

namespace vq {

// Carries out the commands of varnoquest-drive; docs/driver.md lists them.
class Driver {
 public:
  using Json = nlohmann::ordered_json;

  explicit Driver(Harness& game) : game_(game) {}

  // The answer always has "ok", and "error" when that is false.
  Json Run(std::string_view line);

 private:
  // What is left of a command line. A missing or malformed word throws.
  class Words {
   public:
    explicit Words(std::string_view line) : rest_(line) {}

    [[nodiscard]] bool AtEnd() const { return rest_.find_first_not_of(' ') == std::string_view::npos; }
    std::string Word();
    double Number();
    Vec2 Point();
    // The place of the next word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);
    // All that is left, as it stands.
    std::string Rest();
    void End() const;

   private:
    std::string_view rest_;
  };

  Json Set(Words& words);
  Json Get(Words& words);
  Json Start(Words& words);
  Json Kill(Words& words);
  Json Wait(Words& words);
  Json MoveClock(Words& words);
  template <void (Harness::*Input)(Vec2)>
  Json Point(Words& words);
  Json Tap(Words& words);
  Json Play(Words& words);
  Json DescribeBoard(Words& words);
  Json State(Words& words);
  Json Java(Words& words);
  Json Host(Words& words);
  Json Sent(Words& words);
  Json Shot(Words& words);
  Json Tree(Words& words);

  Harness& game_;
};

}  // namespace vq
