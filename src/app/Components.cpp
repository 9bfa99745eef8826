/*
 * Lists the component classes that templates can name, in one table fixed at compile time. Each
 * entry ties a class to its own name as text. GameComponents hands the table out, and App gives it
 * to the ComponentRegistry before the first scene is instantiated. To make another class available
 * to templates, include a header that declares it and add a line to the table.
 */
#include "app/Components.h"

#include "Loading/Loading.h"
#include "MainMenu/MainMenu.h"
#include "MainMenu/MainMenuBottom.h"
#include "MainMenu/MainMenuMidHome.h"
#include "MainMenu/MainMenuMidShop.h"
#include "MainMenu/MainMenuMidTheme.h"
#include "MainMenu/MainMenuTop.h"
#include "Popup/Achieve/Achieve.h"
#include "Popup/ActPass/ActPass.h"
#include "Popup/Before/Before.h"
#include "Popup/BoxGood/BoxGood.h"
#include "Popup/Challenge/Challenge.h"
#include "Popup/ClimbTower/ClimbTower.h"
#include "Popup/Evaluate/Evaluate.h"
#include "Popup/GameFail/GameFail.h"
#include "Popup/GameShop/GameShop.h"
#include "Popup/GameWin/GameWin.h"
#include "Popup/GetCoins/GetCoins.h"
#include "Popup/GetLives/GetLives.h"
#include "Popup/GetProps/GetProps.h"
#include "Popup/Info/InfoDialog.h"
#include "Popup/OpenBox/OpenBox.h"
#include "Popup/OpenBox/OpenBoxShop.h"
#include "Popup/Setting/SettingGame.h"
#include "Popup/Setting/SettingHome.h"
#include "Popup/Setting/SettingSwitch.h"
#include "Popup/SpringHike/mainSpring.h"
#include "Popup/SpringHike/match_spring.h"
#include "Popup/SpringHike/quit_spring.h"
#include "Popup/SpringHike/springHike.h"
#include "Popup/SpringHike/springWin.h"
#include "Popup/everyDayLogin/everyDayLogin.h"
#include "Popup/giftPack/giftPack.h"
#include "Popup/introduce/introduce_spring.h"
#include "Popup/noAds/noAds.h"
#include "Scenes/MainScene.h"
#include "Scenes/aniCtrl.h"
#include "components/UserGuide/GuideBefore.h"
#include "components/UserGuide/GuideChallenge.h"
#include "components/UserGuide/GuideGame.h"
#include "components/UserGuide/GuideRefresh.h"
#include "components/UserGuide/GuideRefreshtip.h"
#include "games/GameBox/GameBox.h"
#include "kit/ButtonScaleEffect.h"
#include "widgets/InertComponents.h"
#include "widgets/LossPages.h"
#include "widgets/PropButton.h"
#include "widgets/ShopList.h"

namespace vq {
namespace {

// The # operator turns the argument into text, so COMPONENT(noAds) becomes
// ComponentType::Of<noAds>("noAds"). The registered name is therefore the exact spelling of the
// class, upper and lower case included, and renaming a class also changes the name that templates
// must use.
#define COMPONENT(Class) ComponentType::Of<Class>(#Class)

// clang-format off
constexpr ComponentType kComponents[] = {
    COMPONENT(ActPass),
    COMPONENT(ButtonScaleEffect),
    COMPONENT(Bank),
    COMPONENT(Before),
    COMPONENT(BoxGood),
    COMPONENT(BoxLevel),
    COMPONENT(BoxXingxing),
    COMPONENT(Challenge),
    COMPONENT(Evaluate),
    COMPONENT(GetCoins),
    COMPONENT(GetLives),
    COMPONENT(GetProps),
    COMPONENT(SettingGame),
    COMPONENT(SettingHome),
    COMPONENT(SettingSwitch),
    COMPONENT(GameBox),
    COMPONENT(GameFail),
    COMPONENT(GameWin),
    COMPONENT(ItemBox),
    COMPONENT(ItemGood),
    COMPONENT(GuideBefore),
    COMPONENT(GuideChallenge),
    COMPONENT(GuideGame),
    COMPONENT(GuideRefresh),
    COMPONENT(GuideRefreshtip),
    COMPONENT(Loading),
    COMPONENT(LossPages),
    COMPONENT(MainMenu),
    COMPONENT(MainMenuBottom),
    COMPONENT(MainMenuMidHome),
    COMPONENT(MainMenuTop),
    COMPONENT(MainScene),
    COMPONENT(OpenBoxAreas),
    COMPONENT(OpenBoxLevel),
    COMPONENT(OpenBoxXingxing),
    COMPONENT(MainMenuMidShop),
    COMPONENT(MainMenuMidTheme),
    COMPONENT(Achieve),
    COMPONENT(GameShop),
    COMPONENT(OpenBoxShop),
    COMPONENT(giftPack),
    COMPONENT(noAds),
    COMPONENT(ShopList),
    COMPONENT(PropButton),
    COMPONENT(aniCtrl),
    COMPONENT(locked),
    COMPONENT(everyDayLogin),
    COMPONENT(img),
    COMPONENT(ClimbTower),
    COMPONENT(mainSpring),
    COMPONENT(match_spring),
    COMPONENT(quit_spring),
    COMPONENT(springHike),
    COMPONENT(springWin),
    COMPONENT(introduce_spring),
    COMPONENT(multiPlayerAct),
    COMPONENT(match),
    COMPONENT(mainAct),
    COMPONENT(introduce_act),
    COMPONENT(introduce_tower),
};
// clang-format on

#undef COMPONENT

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run and nothing
// is copied. Its length comes from the array itself, so a new entry needs no count to be adjusted.
std::span<const ComponentType> GameComponents() { return kComponents; }

}  // namespace vq
