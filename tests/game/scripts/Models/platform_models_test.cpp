/*
 * Checks, first, that the module assets shipped with the game name the right model class for each
 * platform, and then how the notification and sharing models behave. The asset test loads real
 * files from the game's asset folder and resolves the class names in them through the type
 * registry. The other two tests install recording services and compare the calls that arrive
 * there, so a model that should do nothing is recognised by the calls that are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Ads/Module/ads_module.h"
#include "QV.Modules.Ads/register_ads_types.h"
#include "QV.Modules.GameCenter/Module/game_center_module.h"
#include "QV.Modules.GameCenter/register_game_center_types.h"
#include "QV.Modules.Notifications/Module/notifications_module.h"
#include "QV.Modules.Notifications/register_notifications_types.h"
#include "QV.Modules.Sharing/Module/sharing_module.h"
#include "QV.Modules.Sharing/register_sharing_types.h"
#include "engine/core/application.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_local_notifications.h"
#include "engine/native/recording/recording_share_intent.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "game/scripts/Models/Android/notifications_model_android.h"
#include "game/scripts/Models/Android/sharing_model_android.h"
#include "game/scripts/Models/Linux/sharing_model_linux.h"
#include "game/scripts/Models/iOS/notifications_model_ios.h"
#include "game/scripts/Models/register_models_types.h"

namespace MX::Scripts::Models {
namespace {

using Calls = std::vector<std::string>;
using engine::RuntimePlatform;

// Loads the module asset afresh and returns the registered name of the model it gives for the
// current platform. An asset that is not found comes back as the text "no asset", so the failed
// comparison shows the reason. A model that is not a Reflected type makes the reference cast throw
// std::bad_cast.
template <typename Module>
std::string ModelOf() {
    const auto module = QV::Core::QVModulesUtils::LoadModule<Module>();
    if (!module) return "no asset";
    const auto model = module->GetModel();
    return engine::TypeRegistry::Instance().FullName(dynamic_cast<const engine::Reflected&>(*model));
}

TEST(ShippedModuleAssets, NameTheGamesModelForEachPlatform) {
    auto& registry = engine::TypeRegistry::Instance();
    // The assets refer to models by name, so both the game's types and the modules' defaults must
    // be registered before the first asset is loaded.
    RegisterModelsTypes(registry);
    QV::Modules::Ads::RegisterAdsTypes(registry);
    QV::Modules::GameCenter::RegisterGameCenterTypes(registry);
    QV::Modules::Sharing::RegisterSharingTypes(registry);
    QV::Modules::Notifications::RegisterNotificationsTypes(registry);
    // Goes two levels up from the test data folder and down into the assets: /p/tests/data gives
    // /p/game/assets. A trailing slash in the macro would use up one of the two steps.
    engine::Resources::SetRoot(std::filesystem::path(ZARVO_TEST_DATA).parent_path().parent_path() / "game" / "assets");
    // Linux shares the Android models for game center and notifications but has a sharing model of
    // its own. Windows gets the default model of each module.
    const struct {
        RuntimePlatform platform;
        const char* ads;
        const char* games;
        const char* sharing;
        const char* notifications;
    } cases[] = {
        {RuntimePlatform::LinuxPlayer, "MX.Scripts.Models.Global.AdsModel", "MX.Scripts.Models.Android.GameCenterModel_Android",
         "MX.Scripts.Models.Linux.SharingModel_Linux", "MX.Scripts.Models.Android.NotificationsModel_Android"},
        {RuntimePlatform::Android, "MX.Scripts.Models.Global.AdsModel", "MX.Scripts.Models.Android.GameCenterModel_Android",
         "MX.Scripts.Models.Android.SharingModel_Android", "MX.Scripts.Models.Android.NotificationsModel_Android"},
        {RuntimePlatform::IPhonePlayer, "MX.Scripts.Models.Global.AdsModel", "MX.Scripts.Models.iOS.GameCenterModel_iOS",
         "MX.Scripts.Models.iOS.SharingModel_iOS", "MX.Scripts.Models.iOS.NotificationsModel_iOS"},
        {RuntimePlatform::WindowsPlayer, "QV.Modules.Ads.DefaultAdsModel", "QV.Modules.GameCenter.DefaultGameCenterModel",
         "QV.Modules.Sharing.DefaultSharingModel", "QV.Modules.Notifications.DefaultNotificationsModel"},
    };
    engine::World world;
    for (const auto& c : cases) {
        // The platform must be set before ModelOf runs, since the model is chosen by it.
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(ModelOf<QV::Modules::Ads::AdsModule>(), c.ads);
        EXPECT_EQ(ModelOf<QV::Modules::GameCenter::GameCenterModule>(), c.games);
        EXPECT_EQ(ModelOf<QV::Modules::Sharing::SharingModule>(), c.sharing);
        EXPECT_EQ(ModelOf<QV::Modules::Notifications::NotificationsModule>(), c.notifications);
    }
}

// Both models run while the same recording service is installed, so the lack of any iOS entry in
// the final list is the iOS model's own doing.
TEST(NotificationsModels, TheFirstPhoneKindSchedulesThroughTheServiceTheSecondDoesNothing) {
    engine::World world;
    auto service = std::make_shared<engine::native::RecordingLocalNotifications>();
    engine::native::NativeServices::Current().SetNotifications(service);
    Android::NotificationsModel_Android android;
    // The returned 1 is the id by which the next line cancels the notification.
    EXPECT_EQ(android.SendLocalNotification(93784, "Zarvo", "Your gift is ready"), 1);
    android.CancelLocalNotification(1);
    android.CancelAllLocalNotifications();
    iOS::NotificationsModel_iOS ios;
    // The iOS model answers 0 and schedules nothing.
    EXPECT_EQ(ios.SendLocalNotification(60, "Zarvo", "x"), 0);
    ios.CancelAllLocalNotifications();
    // The three entries all come from the Android model, in the order it was called.
    EXPECT_EQ(service->Calls(), (Calls{"Schedule(Zarvo, Your gift is ready, 93784)", "Cancel(1, forget)", "CancelAll()"}));
}

// The desktop model hands the picture to the share service and also raises the custom share event.
// For the phone the same Screenshot share must do neither.
TEST(SharingModels, TheDesktopSavesThePictureThePhonesShareNothingThroughTheInterface) {
    engine::World world;
    auto share = std::make_shared<engine::native::RecordingShareIntent>();
    engine::native::NativeServices::Current().SetShare(share);
    auto texture = std::make_shared<engine::RenderTexture>(6, 4);
    // Four bytes for each of the 6 x 4 pixels make 96 bytes, all of them 90.
    texture->SetPixels(engine::Bitmap(6, 4, std::vector<std::uint8_t>(6 * 4 * 4, 90)));
    engine::RenderTexture::SetActive(texture);
    std::vector<std::string> heard;

    Linux::SharingModel_Linux desktop;
    desktop.Initialize();
    desktop.SetTexture(texture);
    auto c1 = desktop.OnCustomShare().Connect([&](const QV::Modules::Sharing::QVShare& s, const engine::Bitmap& p) {
        // The width shows that the listener receives the real picture: 6 is the width of the
        // texture set above.
        heard.push_back("desktop " + s.Name() + " " + std::to_string(p.Width()));
    });
    desktop.Share(QV::Modules::Sharing::QVShare("Screenshot"), "Zarvo", "My best");
    EXPECT_EQ(share->Calls(), (Calls{"ShareImage(Zarvo, My best, 6x4)"}));

    Android::SharingModel_Android phone;
    phone.Initialize();
    phone.SetTexture(texture);
    auto c2 = phone.OnCustomShare().Connect([&](const QV::Modules::Sharing::QVShare& s, const engine::Bitmap&) {
        heard.push_back("phone " + s.Name());
    });
    // This call leaves no trace in heard, while the next one, which passes only the share itself,
    // does raise the event on the phone.
    phone.Share(QV::Modules::Sharing::QVShare("Screenshot"), "", "");
    phone.Share(QV::Modules::Sharing::QVShare("Direct"));
    EXPECT_EQ(heard, (std::vector<std::string>{"desktop Screenshot 6", "phone Direct"}));
    // The single call is the one the desktop made; neither phone share reached the service.
    EXPECT_EQ(share->Calls().size(), 1u);
}

}  // namespace
}  // namespace MX::Scripts::Models
