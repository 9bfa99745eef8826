/*
 * Collects the keys, paths, layers, clip names and prices that the game's code shares, so that
 * each text or number is written in one place. Several paths are only parts, to be joined with a
 * prefix from the same group, while the dialog addresses are complete. Being inline, the constants
 * can be included in many source files without clashing.
 */
#pragma once

// The game's named constants. The event names come with this header.

#include "config/CConstEvents.h"

namespace vq {

namespace CConst {

// Stored settings.
inline constexpr const char* localDataKey = "gameData";
// Changing a key's text would leave whatever is stored under the old text unfound. With the suffix
// below it becomes gameData_challenge_unreadable, which differs from the three keys here.
inline constexpr const char* localDataKey_challenge = "gameData_challenge";
inline constexpr const char* localDataKey_extra = "gameData_extra";
// Added to a key to keep a stored text that could not be read.
inline constexpr const char* localDataSuffix_unreadable = "_unreadable";

// Shared assets. The paths that begin with "/" continue bundleCommon.
inline constexpr const char* bundleCommon = "Assets/common";
// Begins and ends with a slash while bundleCommon has none at its end, so plain joining gives
// Assets/common/language/text/ and a file name can follow directly.
inline constexpr const char* pathLanguage = "/language/text/";
inline constexpr const char* pathImage = "/language/img/";
// Differs from the next path only in its last folder, so a picture of the same name can exist in
// both states.
inline constexpr const char* pathThemeLock = "/theme/lock/";
inline constexpr const char* pathThemeUnLock = "/theme/unlock/";
inline constexpr const char* pathGameGood = "/game/good/";

// The board and the tutorial overlays. The overlays' paths continue pathPrefabs.
inline constexpr const char* pathPrefabs = "prefabs/";
// Already complete from Assets/ on, so it does not take pathPrefabs in front, unlike the overlays
// below.
inline constexpr const char* pathGameBox = "Assets/prefabs/games/GameBox/res/prefab/GameBox";
// Ends with a slash, ready for the level's own file name.
inline constexpr const char* pathLevel = "Assets/prefabs/games/GameBox/res/level/";
// Joined with pathPrefabs, this gives prefabs/components/UserGuide/res/prefab/GuideGame.
inline constexpr const char* pathGuideGame = "components/UserGuide/res/prefab/GuideGame";
inline constexpr const char* pathGuideBefore = "components/UserGuide/res/prefab/GuideBefore";
inline constexpr const char* pathGuideRefresh = "components/UserGuide/res/prefab/GuideRefresh";
// The text has to match the asset letter for letter, so it cannot be respelt here alone.
inline constexpr const char* pathGuideRefrshtip = "components/UserGuide/res/prefab/GuideRefrshtip";
inline constexpr const char* pathGuideChallenge = "components/UserGuide/res/prefab/GuideChallenge";

// Order among the children of the scene root; higher is drawn later.
inline constexpr int zIndex_spring = 998;
// One above the spring layer, so it covers that layer when both are present.
inline constexpr int zIndex_loading = 999;
// Above loading, so a dialog is drawn over the loading layer too.
inline constexpr int zIndex_popup = 1002;
inline constexpr int zIndex_noVideo = 1003;
// The highest of these, so it is drawn over the dialogs and the layer at 1003.
inline constexpr int zIndex_newPlayer = 1004;

// From this level on, start-up settles an unfinished race and a lost level warns of its loss.
inline constexpr int levelRaceAtStake = 22;

// Sound clips.
inline constexpr const char* sound_music = "music";
// The clip is named by the value, enterGame, which here differs from the constant's own name.
inline constexpr const char* sound_actPass = "enterGame";
inline constexpr const char* sound_clickUI = "clickUI";
inline constexpr const char* sound_clickGood = "clickGood";
inline constexpr const char* sound_removeGood = "removeGood";

// Dialog addresses.
inline constexpr const char* popup_path_achieve = "Assets/prefabs/Popup/Achieve/res/prefab/Achieve";
inline constexpr const char* popup_path_actPass = "Assets/prefabs/Popup/ActPass/res/prefab/ActPass";
// The home screen and the game have separate prefabs in the one Setting folder.
inline constexpr const char* popup_path_settingHome = "Assets/prefabs/Popup/Setting/res/prefab/SettingHome";
inline constexpr const char* popup_path_settingGame = "Assets/prefabs/Popup/Setting/res/prefab/SettingGame";
inline constexpr const char* popup_path_boxXingxing =
    "Assets/prefabs/Popup/BoxXingxing/res/prefab/BoxXingxing";
inline constexpr const char* popup_path_boxLevel = "Assets/prefabs/Popup/BoxLevel/res/prefab/BoxLevel";
inline constexpr const char* popup_path_boxGood = "Assets/prefabs/Popup/BoxGood/res/prefab/BoxGood";
// Three prefabs share the OpenBox folder, so the last part of the address tells them apart.
inline constexpr const char* popup_path_openBoxLevel = "Assets/prefabs/Popup/OpenBox/res/prefab/OpenBoxLevel";
inline constexpr const char* popup_path_openBoxShop = "Assets/prefabs/Popup/OpenBox/res/prefab/OpenBoxShop";
inline constexpr const char* popup_path_openBoxXingxing =
    "Assets/prefabs/Popup/OpenBox/res/prefab/OpenBoxXingxing";
// GuideChallenge opens this one after closing itself.
inline constexpr const char* popup_path_challenge = "Assets/prefabs/Popup/Challenge/res/prefab/Challenge";
inline constexpr const char* popup_path_tower = "Assets/prefabs/Popup/ClimbTower/res/prefab/ClimbTower";
inline constexpr const char* popup_path_bank = "Assets/prefabs/Popup/Bank/res/prefab/Bank";
inline constexpr const char* popup_path_before = "Assets/prefabs/Popup/Before/res/prefab/Before";
inline constexpr const char* popup_path_getCoins = "Assets/prefabs/Popup/GetCoins/res/prefab/GetCoins";
inline constexpr const char* popup_path_getLives = "Assets/prefabs/Popup/GetLives/res/prefab/GetLives";
inline constexpr const char* popup_path_getProps = "Assets/prefabs/Popup/GetProps/res/prefab/GetProps";
inline constexpr const char* popup_path_gameShop = "Assets/prefabs/Popup/GameShop/res/prefab/GameShop";
inline constexpr const char* popup_path_gameWin = "Assets/prefabs/Popup/GameWin/res/prefab/GameWin";
inline constexpr const char* popup_path_gameFail = "Assets/prefabs/Popup/GameFail/res/prefab/GameFail";
inline constexpr const char* popup_path_evaluate = "Assets/prefabs/Popup/Evaluate/res/prefab/Evaluate";
// Some folders from here on begin with a small letter. Keep the case as it is, since file systems
// such as Linux's tell the two apart.
inline constexpr const char* popup_path_noAds = "Assets/prefabs/Popup/noAds/res/prefab/noAds";
inline constexpr const char* popup_path_giftPack = "Assets/prefabs/Popup/giftPack/res/prefab/giftPack";
inline constexpr const char* popup_path_everyDayLogin =
    "Assets/prefabs/Popup/everyDayLogin/res/prefab/everyDayLogin";
inline constexpr const char* popup_path_MultiPlayerAct =
    "Assets/prefabs/Popup/multiPlayerAct/res/prefab/multiPlayerAct";
// The SpringHike folder holds five of the dialogs; the introduction further down has a folder of
// its own.
inline constexpr const char* popup_path_mainSpring = "Assets/prefabs/Popup/SpringHike/res/prefab/mainSpring";
inline constexpr const char* popup_path_SpringQuit = "Assets/prefabs/Popup/SpringHike/res/prefab/quit_spring";
inline constexpr const char* popup_path_springWin = "Assets/prefabs/Popup/SpringHike/res/prefab/springWin";
inline constexpr const char* popup_path_SpringHike = "Assets/prefabs/Popup/SpringHike/res/prefab/springHike";
inline constexpr const char* popup_path_matching_spring =
    "Assets/prefabs/Popup/SpringHike/res/prefab/match_spring";
inline constexpr const char* popup_path_springIntroduce =
    "Assets/prefabs/Popup/introduce/res/prefab/introduce_spring";

}  // namespace CConst

namespace GameConstants {

// Coin price of one booster.
inline constexpr int coinsBuyClock = 180;
// Equal to the clock's price but kept apart, so that either can change alone.
inline constexpr int coinsBuyMagnet = 180;

}  // namespace GameConstants

}  // namespace vq
