#include "app/Components.h"

#include "Loading/Loading.h"
#include "Popup/ActPass/ActPass.h"
#include "Popup/Before/Before.h"
#include "Popup/Challenge/Challenge.h"
#include "Popup/Evaluate/Evaluate.h"
#include "Popup/GameFail/GameFail.h"
#include "Popup/GameWin/GameWin.h"
#include "Popup/GetCoins/GetCoins.h"
#include "Popup/GetLives/GetLives.h"
#include "Popup/GetProps/GetProps.h"
#include "Popup/Setting/SettingGame.h"
#include "Popup/Setting/SettingHome.h"
#include "Popup/Setting/SettingSwitch.h"
#include "Scenes/MainScene.h"
#include "Scenes/aniCtrl.h"
#include "games/GameBox/GameBox.h"
#include "kit/ButtonScaleEffect.h"
#include "widgets/InertComponents.h"
#include "widgets/LossPages.h"
#include "widgets/PropButton.h"

namespace vq {
namespace {

#define COMPONENT(Class) ComponentType::Of<Class>(#Class)

// clang-format off
constexpr ComponentType kComponents[] = {
    COMPONENT(ActPass),
    COMPONENT(ButtonScaleEffect),
    COMPONENT(Before),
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
    COMPONENT(Loading),
    COMPONENT(LossPages),
    COMPONENT(MainScene),
    COMPONENT(PropButton),
    COMPONENT(aniCtrl),
    COMPONENT(locked),
    COMPONENT(img),
};
// clang-format on

#undef COMPONENT

}  // namespace

std::span<const ComponentType> GameComponents() { return kComponents; }

}  // namespace vq
