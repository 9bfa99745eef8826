/*
 * Builds the catalogue of goods and holds the tables that refer to goods by id. BuildCatalogue
 * joins generated rows and named rows into one list, which goodsConf keeps and byId copies into a
 * map. The starting groups and the goods boxes together contain each good from 11001 to 11100
 * exactly once, and the collections divide the same hundred goods among themselves. A good that is
 * moved, added or removed in one of these tables therefore has to be balanced in the others. The
 * tables are built on first use and stay unchanged from then on.
 */
#include "config/tables/GoodsTables.h"

#include <fmt/format.h>

#include <span>

#include "config/CConst.h"

namespace vq {
namespace {

// Picture names of the goods 1001.., 2001.., 3001.. and 4001.., in id order.
// clang-format off
constexpr const char* kNames1000[] = {
    "hua_fen_61_181", "hua_zi_61_181", "hua_lan_61_181", "mai_zi_61_181", "mai_lv_61_181", "mai_lan_61_181",
    "shengDanShouTao_hong_61_181", "shengDanShu_lv_61_181", "shengDanLazhu_huang_61_181",
    "huaBan_huang_61_181", "niuNai_lan_61_181", "shouDian_hong_61_181", "mai_bai_61_181", "mai_fen_61_181",
    "huaBan_fen_61_181", "shengDanLazhu_fen_61_181", "niuNai_fen_61_181", "shengDanShu_fen_61_181",
    "shouDian_fen_61_181", "shengDanShouTao_huang_61_181", "caidan_bai_61_181", "caidan_caitiao_61_181",
    "caidan_fen_61_181", "caidan_juhuang_61_181", "caidan_lan_61_181", "caidan_lanzi_61_181",
    "caidan_lv_61_181", "caidan_suihua_61_181", "caidan_zhuhuang_61_181", "caidan_zi_61_181",
    "wangqiu_61_181"};
// Ids come from the position in the list, so inserting or removing a name in the middle shifts the
// ids of all the names after it. The fifth and the 29th name are the same, so goods 2005 and 2029
// share a picture.
constexpr const char* kNames2000[] = {
    "gou_huang_86_181", "gou_fen_86_181", "gou_lan_86_181", "mao_hui_86_181", "xiongMao_heibai_86_181",
    "xueRen_bai_86_181", "yaZi_huang_86_181", "diQiuYi_lan_86_181", "jingZi_lan_86_181",
    "yujinxiang_fen_86_181", "jiuPing_lan_86_181", "huoJian_lan_86_181", "tiBao_zong_86_181",
    "tiBao_lv_86_181", "tiBao_lan_86_181", "piJia_lv_86_181", "piJia_lan_86_181", "piJia_hong_86_181",
    "huoJian_hong_86_181", "diQiuYi_hong_86_181", "tiBao_hong_86_181", "piJia_huang_86_181",
    "yujinxiang_bai_86_181", "yujinxiang_huang_86_181", "xueRen_huang_86_181", "xueRen_juse_86_181",
    "gaoerfuqiu_86_181", "shouji_86_181", "xiongMao_heibai_86_181", "deng_huang_86_181", "deng_lan_86_181",
    "deng_hong_86_181", "deng_zi_86_181"};
constexpr const char* kNames3000[] = {
    "shouTiBao_huang_116_181", "xiangji_116_181", "gaoGenXie_hong_116_181", "zhongBiao_zong_116_181",
    "xianRenZhang_lv_116_181", "ganLanQiu_hei_116_181", "erJi_bai_116_181", "mianmao_hong_116_181",
    "mianmao_huang_116_181", "mianmao_lan_116_181", "niuPiBao_zong_116_181", "qianBao_hua_116_181",
    "fanBuXie_hong_116_181", "niuPiBao_huang_116_181", "gaoGenXie_huang_116_181", "gaoGenXie_hei_116_181",
    "daocao_116_181", "fanBuXie_fen_116_181", "fanBuXie_lan_116_181", "fanBuXie_qianlan_116_181",
    "moshumao_116_181", "paiqiu_116_181", "shengDanWa_hong_116_181"};
constexpr const char* kNames4000[] = {
    "daBeiBao_huang_134_181", "huaPen_huang_134_181", "xiaoMao_huang_134_181", "xiaoMao_fen_134_181",
    "xiaoMao_lan_134_181", "shuBao_lan_134_181", "zuQiu_heibai_134_181", "xingLiXiang_fen_134_181",
    "baZi_hong_134_181", "maoWanJu_bai_134_181", "tiBao_ju_134_181", "fangbao_hong_134_181",
    "fangbao_lv_134_181", "fangbao_zi_134_181", "duJiaoShou_134_181", "yang_jin_134_181",
    "maoZi_fen_134_181", "yang_jin1_134_181", "yang_jin2_134_181", "diannao_134_181", "lanqiu_134_181",
    "wushimao_hei_134_181", "wushimao_zi_134_181"};
// clang-format on

std::vector<GoodConfig> BuildCatalogue() {
  // The list is in the order of the calls below, with 11001 first and 1001 after 11100. It is not
  // sorted by id; byId is.
  std::vector<GoodConfig> goods;
  const auto add = [&](int id, std::string name, int h, int w, int t) {
    goods.push_back({.id = id, .name = std::move(name), .h = h, .w = w, .t = t});
  };
  const auto addNamed = [&](std::span<const char* const> names, int w, int t) {
    // The ids follow from t: with t = 3 the count starts at 3000 and is raised before each use, so
    // the first name gets 3001. Another t would move the whole block to other ids.
    int id = t * 1000;
    for (const char* name : names) add(++id, name, 155, w, t);
  };
  // The name is the number padded to four digits: number 7 gives the id 11007 and the name "0007",
  // number 100 gives 11100 and "0100".
  for (int number = 1; number <= 100; ++number) add(11000 + number, fmt::format("{:04}", number), 155, 68, 1);
  addNamed(kNames1000, 68, 1);
  addNamed(kNames2000, 86, 2);
  addNamed(kNames3000, 116, 3);
  addNamed(kNames4000, 134, 4);
  for (int id = 5001; id <= 5013; ++id) add(id, std::to_string(id), 180, 150, 5);
  // The ids in this block have gaps, so they are listed one by one instead of being counted.
  for (int id : {6001, 6002, 6003, 6004, 6008, 6009, 6014, 6015, 6016, 6017, 6018}) {
    add(id, std::to_string(id), 74, 99, 6);
  }
  // The two boosters' goods take their ids from the header's constants, outside the t * 1000
  // scheme of the named blocks.
  add(kClockGoodId, "miaoBiao_daoji_86_181", 155, 68, 6);
  add(kMagnetGoodId, "ciTie_daoju_86_181", 155, 86, 9);
  return goods;
}

}  // namespace

const std::vector<GoodConfig>& ConfigGood::goodsConf() {
  static const std::vector<GoodConfig> kGoods = BuildCatalogue();
  return kGoods;
}

const std::map<int, GoodConfig>& ConfigGood::byId() {
  static const std::map<int, GoodConfig> kById = [] {
    std::map<int, GoodConfig> goods;
    // The map holds copies, so a pointer into it is not a pointer into goodsConf. Should an id
    // ever occur twice, the later row would replace the earlier one here while the list kept both.
    for (const GoodConfig& good : goodsConf()) goods[good.id] = good;
    return goods;
  }();
  return kById;
}

const std::map<int, std::vector<int>>& ConfigGood::startingGoods() {
  // Six groups of six and a last one of five make the 41 goods. Code that walks the groups must
  // not count on a fixed size.
  static const std::map<int, std::vector<int>> kGroups = {
      {1, {11001, 11040, 11068, 11004, 11041, 11073}}, {2, {11006, 11042, 11074, 11010, 11045, 11076}},
      {3, {11015, 11046, 11081, 11019, 11047, 11083}}, {4, {11020, 11050, 11090, 11021, 11052, 11091}},
      {5, {11024, 11054, 11093, 11026, 11056, 11095}}, {6, {11030, 11057, 11100, 11031, 11058, 11035}},
      {7, {11064, 11036, 11065, 11037, 11067}},
  };
  return kGroups;
}

std::string GoodPicture(std::string_view name) {
  // Joins the three parts as they are. No separator or file extension is added, and the name is
  // not checked against the catalogue.
  return fmt::format("{}{}{}", CConst::bundleCommon, CConst::pathGameGood, name);
}

const std::map<int, UnlockData>& ConfigUnlock::Data() {
  // Boxes 1 to 11 hold five goods and boxes 12 and 13 hold two, 59 in all, which with the 41
  // starting goods makes 100. The number of rows has to agree with kGoodsBoxCount, which the
  // compiler does not check for a map.
  static const std::map<int, UnlockData> kRows = {
      {1, {8, {11002, 11016, 11033, 11055, 11072}}},
      {2, {10, {11003, 11018, 11039, 11062, 11080}}},
      {3, {10, {11005, 11023, 11048, 11070, 11087}}},
      {4, {10, {11007, 11027, 11053, 11078, 11096}}},
      {5, {10, {11008, 11029, 11061, 11085, 11099}}},
      {6, {10, {11009, 11034, 11069, 11092, 11098}}},
      {7, {10, {11011, 11059, 11066, 11077, 11084}}},
      {8, {10, {11012, 11025, 11043, 11089, 11097}}},
      {9, {10, {11013, 11028, 11049, 11082, 11094}}},
      {10, {10, {11014, 11051, 11060, 11075, 11086}}},
      {11, {10, {11038, 11044, 11063, 11071, 11079}}},
      {12, {10, {11017, 11022}}},
      {13, {10, {11032, 11088}}},
  };
  return kRows;
}

const std::array<AchieveConfig, kCollectionCount>& ConfigAchieve::configs() {
  // Each row starts with the id of the first good in its list and the length of that list, so both
  // must be changed along with the list. The array size catches a row too many at compile time,
  // but a missing row would silently become an empty one at the end.
  static const std::array<AchieveConfig, kCollectionCount> kRows = {{
      {11001, 9, 50, {11001, 11002, 11003, 11032, 11033, 11034, 11041, 11072, 11073}},
      {11006, 9, 50, {11006, 11007, 11008, 11009, 11010, 11011, 11012, 11013, 11014}},
      {11004, 5, 50, {11004, 11005, 11030, 11031, 11097}},
      {11015, 6, 50, {11015, 11016, 11026, 11027, 11028, 11029}},
      {11017, 3, 50, {11017, 11074, 11075}},
      {11018, 7, 50, {11018, 11019, 11020, 11035, 11040, 11053, 11057}},
      {11021, 7, 50, {11021, 11022, 11023, 11024, 11025, 11095, 11096}},
      {11036, 6, 50, {11036, 11043, 11044, 11047, 11048, 11049}},
      {11037, 4, 50, {11037, 11038, 11039, 11090}},
      {11042, 9, 50, {11042, 11045, 11054, 11055, 11056, 11063, 11081, 11093, 11094}},
      {11046, 9, 50, {11046, 11050, 11051, 11052, 11091, 11092, 11098, 11099, 11100}},
      {11058, 9, 50, {11058, 11059, 11060, 11061, 11076, 11077, 11078, 11079, 11080}},
      {11062, 9, 50, {11062, 11064, 11065, 11066, 11067, 11068, 11069, 11070, 11071}},
      {11082, 8, 50, {11082, 11083, 11084, 11085, 11086, 11087, 11088, 11089}},
  }};
  return kRows;
}

}  // namespace vq
