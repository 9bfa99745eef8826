#pragma once

// The boxes and goods of a dealt board.

#include <map>
#include <string>

namespace vq {

struct GoldParam {
  bool isGold = false;
  int count = 0;
  int total = 4;
};

// A good's reference to the box that it was dealt onto.
struct BoxParams {
  std::string name{};  // the box's name; empty for the clock booster's good
  int key = 0;         // the box's index
  int x = 0;           // the good's offset in the box
  int y = 0;
};

struct GoodParam {
  int index = 0;          // serial number in the deal; 10000 for the clock booster's good
  std::string name{};     // "good_" + index
  std::string nameRes{};  // GoodConfig::name
  float x = 0;            // offset in its box: -66, 0 or 66 on a shelf
  float y = 0;
  float w = 0;
  float h = 0;
  int keyGood = 0;  // GoodConfig::id
  bool isMove = false;
  bool isEnough = false;
  bool isDark = false;  // covered by another good
  int zIdx = 0;         // draw order given by the deal
  GoldParam gold{};
  BoxParams box{};
};

// A three-slot shelf or a frame box.
struct BoxParam {
  int index = 0;       // position in LevelParam::map
  std::string name{};  // "box_" + index
  float x = 0;         // centre
  float y = 0;
  float w = 0;
  float h = 0;
  std::map<int, GoodParam> goods{};  // by GoodParam::index
  bool isMove = false;
  bool isFrame = false;
  int boxType = 0;
  int locked = 0;  // 0 open, 1 locked with goods, 2 locked and empty
};

}  // namespace vq
