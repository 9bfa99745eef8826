#pragma once

// The game's shared enumerations. Their values are stored in saves and must not change.

namespace vq {

// A prop, a resource or a reward item. The three "Infinite" kinds are periods of unlimited use.
enum class PropType {
  ice = 1,
  tip = 2,
  back = 4,
  refresh = 8,
  magnet = 16,
  clock = 32,
  coin = 64,
  strength = 128,
  tStrengthInfinite = 256,
  tMagnetInfinite = 512,
  tClockInfinite = 1024,
  hammer = 2048,
};

// Whether the amount of such an item is a duration rather than a count.
constexpr bool IsTimed(PropType type) {
  return type == PropType::tStrengthInfinite || type == PropType::tMagnetInfinite ||
         type == PropType::tClockInfinite;
}

// The screen layer being shown.
enum class StateGame { None = 0, loading = 1, menu = 2, game = 4, challenge = 8 };

// How a level ended.
enum class FinishType { win = 1, failSpace = 2, failTime = 4 };

// Where a move into a level was started.
enum class FromState { fromMenu = 1, fromWin = 2, fromFail = 4, fromSetting = 8, fromChallenge = 16 };

// State of a booster. The four in-level props hold 0, which is no member.
enum class BeforePropState {
  Lock = 1,      // its level has not been reached
  noProp = 2,    // none held
  unChoose = 4,  // held, not chosen for the next level
  choose = 8,
  infinite = 16,  // unlimited use is running
};

// A shop product. The member's name is the product's name in the store.
enum class BuyKey {
  gold0 = 1,
  package1 = 2,
  package2 = 3,
  package3 = 4,
  package4 = 5,
  package5 = 6,
  package6 = 7,
  noads = 8,
  gold1 = 9,
  gold2 = 10,
  gold3 = 11,
  gold4 = 12,
  gold5 = 13,
  gold6 = 14,
  package7 = 15,
  package8 = 16,
  package9 = 17,
};

// The interface language; `no` asks for the device's.
enum class LangFile { no = 0, en = 1, jp = 2, kr = 3, zh = 4 };

// The name of a language's files. Until a language is chosen, the English ones serve.
constexpr const char* LangFileName(LangFile language) {
  switch (language) {
    case LangFile::jp:
      return "jp";
    case LangFile::kr:
      return "kr";
    case LangFile::zh:
      return "zh";
    default:
      return "en";
  }
}

// Whether a day of the daily challenge has been won.
enum class ChallengeState { notplay = 0, already = 1 };

}  // namespace vq
