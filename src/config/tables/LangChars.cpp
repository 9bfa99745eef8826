/*
 * Holds the list of the known text keys and checks keys against it. GetString_get does not
 * translate: it hands a known key back as it came and puts an unknown one in brackets, which makes
 * a missing key stand out wherever the result is displayed. The list is made of named constants,
 * so a misspelt entry does not compile. A constant that is declared but not entered in the list
 * counts as unknown. The order of the entries has no influence on the result.
 */
#include "config/tables/LangChars.h"

#include <algorithm>

namespace vq::LangChars {

// The span does not own its elements. The array is static, so the span stays valid after the
// return and for the whole run, and repeated calls refer to the same elements.
std::span<const char* const> All() {
  // clang-format off
  static constexpr const char* kKeys[] = {
      loading, guide_tip, guide_back, guide_refresh, guide_ice, guide_magnet, guide_clock, over_timeout_title,
      over_timeout_desc, over_timeout_playon, over_timeout_giveup, over_nospace_title,
      over_nospace_gobackgood, exit_confirm_desc, exit_confirm_restart, exit_confirm_giveup, pause_title,
      pause_resume, pause_quit, exit_title, exit_desc, exit_resume, exit_quit, win_finish, win_next, hour,
      minite, second, Level, Bank, Home, Shop, Theme, Areas, Reward, Commodity, Collection, CONTINUE,
      setting_title, setting_language, gameBefore_level, gameBefore_wins, gameBefore_play, gameBefore_chose,
      continuesChallenge_title, continuesChallenge_desc, continuesChallenge_times, boxLevel_title,
      boxLevel_desc, boxXingxing_title, boxXingxing_desc, boxGood_title, boxGood_button, tapToClaim,
      tapToContinue, goldCollection, addCoin_title, addCoin_desc_0, addCoin_desc_1, addCoin_watch,
      addLife_free, addLife_title, addLife_nextFill, addLife_reFill, addMagnet_title, addMagnet_desc,
      addClock_title, addClock_desc, bank_title, bank_desc, SHOP, ShopBeginnersBundle, ShopElfGiftBox,
      ShopPrincessTreasure, ShopFourTimesCoin, ShopShiningBundle, ShopMikoGiftPack, ShopQueenTreasure,
      LimitedOffer, RemoveAds, MostPopular, BestPrice, Goods, Moment, Doll, Handbag, Satchel, Ball, Christmas,
      shoes, Cap, Flower, Electronics, GreenPlants, Toy, adsNo, adsRemovePopup, adsNetworkNo, adsNetworkElse,
      adsNotReady, Daily, dailyChallenge_January, dailyChallenge_February, dailyChallenge_March,
      dailyChallenge_April, dailyChallenge_May, dailyChallenge_June, dailyChallenge_July,
      dailyChallenge_August, dailyChallenge_September, dailyChallenge_October, dailyChallenge_November,
      dailyChallenge_December, dailyChallenge_Monday, dailyChallenge_Tuesday, dailyChallenge_Wednesday,
      dailyChallenge_Thursday, dailyChallenge_Friday, dailyChallenge_Saturday, dailyChallenge_Sunday,
      dailyChallenge_play, dailyChallenge_win_1, dailyChallenge_win_3, dailyChallenge_win_10,
      dailyChallenge_win_28, logon_reward_daily, logon_reward_claim, logon_reward_day_1, logon_reward_day_2,
      logon_reward_day_3, logon_reward_day_4, logon_reward_day_5, logon_reward_day_6, logon_reward_day_7,
      AreasUnlocked, areas_1, areas_2, areas_3, areas_4, areas_5, areas_6, areas_7, areas_8, areas_9,
      areas_10, areas_11, areas_12, areas_13, areas_14, areas_15, achieve_1, achieve_2, achieve_3, achieve_4,
      achieve_5, achieve_6, achieve_7, achieve_8, achieve_9, achieve_10, achieve_11, achieve_12, achieve_13,
      achieve_14, evaluate_title, evaluate_desc, evaluate_ok, boxSort_3, boxSort_5, boxSort_7, boxSort_9,
      boxSort_12, boxSort_15, notice_canotBeUse, notice_noTimesToday, notice_adLoading, notice_strengthFull,
      notice_noMoreGold, notice_buySuccess, notice_buyFail, notice_buyCancal, tip_refresh, tip_tip,
      notice_noNetwork, challenge_no, NOAD, removeAllADS, gameBefore_playD, chessRun, chessRunTip, Champion,
      Secondplace, Thirdplace, Participationaward, matching, searching, tryLater, NONETWORK, winCondition,
      refreshTime_act, refreshTime_NoNetwork, longPress, springTitle, springTitles, springIntroduce,
      springIntroduce2, Player, LevelD, tips_spring, backToGame, Winner, winnerTips, loseIntroduceLab, winLab,
      getLab, CompleteAc, loseIntroduceLab_s, winLab_s, getLab_s, giftPackTitle, leftOff, rightOfft, allOff,
      TermsofUse, PrivacyPolicy, towerName, ComingSoon, towerPrize, introduce_tower, openTime_tower,
      openLevel, climbTop, complete, GetAll, WinningStreak, get_gongxi, shopNo};
  // clang-format on
  return kKeys;
}

// The result is a new string in both cases, so it may outlive the view that was passed in. A key
// that is not in the list, say "abc", comes back as "[abc]", and an unlisted empty key as "[]".
std::string GetString_get(std::string_view key) {
  // The two calls of All() may be compared because both spans cover the same static array; with a
  // container returned by value, the iterators would belong to different objects. The search
  // compares text, is case-sensitive and walks the list from the start, so an unknown key costs a
  // full pass.
  const bool known = std::ranges::find(All(), key) != All().end();
  return known ? std::string(key) : "[" + std::string(key) + "]";
}

}  // namespace vq::LangChars
