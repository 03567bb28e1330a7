/*
 * Tests the sharing service without a scene, with a fixture listener playing the part of the share
 * view. Start registers the module asset, sets up the bindings and connects listeners that write
 * each signal into heard, so that the order create, done, share can be compared as text. The
 * service pointer is null until Start has run, so a test that uses it must call Start first. The
 * cases cover a full capture, a missing texture, a texture nobody draws into, and the designer
 * action.
 */
#include <gtest/gtest.h>

#include "QV.Modules.Sharing/Controller/sharing_controller.h"
#include "QV.Modules.Sharing/Events/sharing_module_events.h"
#include "QV.Modules.Sharing/Model/default_sharing_model.h"
#include "QV.Modules.Sharing/Module/qv_sharing_module_bindings_setup.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "tests/QV.Core/model_choice_table.h"

namespace QV::Modules::Sharing::testing {
namespace {

using Journal = std::vector<std::string>;

// Four bytes per pixel with red first: all bytes start at 255 and every fourth is overwritten.
// Filled(2, 1, 200) holds 200, 255, 255, 255 twice, so the picture is opaque.
engine::Bitmap Filled(int width, int height, std::uint8_t red) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
    return engine::Bitmap(width, height, std::move(pixels));
}

struct SharingTest : ::testing::Test {
    engine::ScopedLogCapture log;
    engine::Container container;
    std::shared_ptr<SharingController> service;
    Journal heard;
    // Holding a connection keeps its listener attached. The create listener must stay the first
    // element, because one test detaches it by erasing the front.
    std::vector<engine::Connection> connections;

    void Start(std::shared_ptr<SharingModule> module) {
        // Assets are shared by the whole process; clearing them makes a null module really mean
        // that there is none.
        engine::Resources::Clear();
        engine::Resources::Register<SharingModule>("SharingModule", std::move(module));
        QVSharingModuleBindingsSetup().SetupBindings(container);
        // The concrete type offers the signals, the texture and the model through one pointer,
        // which the command interface was resolved for.
        service = std::dynamic_pointer_cast<SharingController>(container.Resolve<ISharingCommand>());
        connections.push_back(service->OnCreateScreenshot().Connect([this] {
            heard.push_back("create");
            // What a share view does: draw into its texture and make it the active target.
            if (auto texture = service->Texture()) {
                texture->SetPixels(Filled(texture->Width(), texture->Height(), 200));
                engine::RenderTexture::SetActive(texture);
            }
        }));
        connections.push_back(service->OnScreenshotDone().Connect([this] { heard.push_back("done"); }));
        connections.push_back(service->OnCustomShare().Connect([this](const QVShare& share, const engine::Bitmap& picture) {
            heard.push_back("share " + share.Name() + " " + std::to_string(picture.Width()) + "x" +
                            std::to_string(picture.Height()) + " r" + std::to_string(picture.Pixel(0, 0).r));
        }));
    }
};

TEST(SharingModule, ChoosesTheModelByPlatformAndBuildsStoreLinks) {
    // Does nothing when called; it only has to be a type that can be told from
    // DefaultSharingModel.
    struct Other : engine::Reflected, SharingModelBase {
        void Share(const QVShare&, const std::string&, const std::string&) override {}
        void RateUsNative(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {}
    };
    engine::TypeRegistry::Instance().Register<Other>("Tests", "Tests.OtherSharingModel");
    QV::Core::testing::ExpectModelChoiceByPlatform<SharingModule, Other, DefaultSharingModel>("Tests.OtherSharingModel");

    SharingModule module;
    module.AndroidRateUsID = "com.zarvo.game";
    EXPECT_EQ(module.SharingAndroidURL(), "market://details?id=com.zarvo.game");
    // With neither ID nor host set the link is empty, not an address with gaps in it.
    EXPECT_EQ(module.SharingIOSURL(), "");
    module.iOSRateUsID = "123";
    module.iOSStoreHost = "store.example";
    EXPECT_EQ(module.SharingIOSURL(), "https://store.example/app/id123?mt=8");
}

TEST_F(SharingTest, AShareCapturesTheDrawnPictureAndAnnouncesItInOrder) {
    Start(std::make_shared<SharingModule>());
    auto model = std::dynamic_pointer_cast<DefaultSharingModel>(service->Model());
    ASSERT_NE(model, nullptr);
    // The picture can be read before any capture and is then opaque black.
    EXPECT_EQ(model->GeneratedScreenshotTexture().Pixel(0, 0), (engine::Color32{0, 0, 0, 255}));
    service->SetTexture(std::make_shared<engine::RenderTexture>(54, 96));
    service->Share(QVShare("Screenshot"), "title", "text");
    // The size comes from the texture set above and the red from the create listener, so the entry
    // proves that the drawn pixels were captured.
    EXPECT_EQ(heard, (Journal{"create", "done", "share Screenshot 54x96 r200"}));
    EXPECT_EQ(model->GeneratedScreenshotTexture().Width(), 54);
    // Rating sends none of the signals, so the three entries of the share remain.
    service->RateUsNative("a", "b", "c", "d", "e");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SharingTest, WithoutATextureOrAPictureNothingIsShared) {
    Start(nullptr);  // no asset: the default model
    service->Share(QVShare("Screenshot"), "", "");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log->Contains("No share texture is set"));

    // This detaches the create listener, so the texture stays untouched. The done signal is sent
    // all the same, and only the share signal is held back.
    connections.erase(connections.begin());  // nobody draws now
    auto texture = std::make_shared<engine::RenderTexture>(8, 8);
    service->SetTexture(texture);
    service->Share(QVShare("Screenshot"), "", "");
    EXPECT_EQ(heard, (Journal{"done"}));
    EXPECT_TRUE(log->Contains("Nothing was drawn into the share texture"));
}

TEST_F(SharingTest, TheShareActionSharesTheConfiguredKeyWithEmptyTexts) {
    Start(std::make_shared<SharingModule>());
    service->SetTexture(std::make_shared<engine::RenderTexture>(4, 4));
    SharingModuleEvents events;
    // The events object gets what it needs from the container, so this comes before the action is
    // invoked.
    container.Inject(events);
    // The argument text is keyed by the action's name, and the key to share, "Screenshot", is
    // taken from there.
    events.Init("Share", R"({"Share": {"name": "Screenshot", "names": ["Screenshot"]}})");
    events.InvokeEvent("Share");
    EXPECT_EQ(heard.back(), "share Screenshot 4x4 r200");
}

}  // namespace
}  // namespace QV::Modules::Sharing::testing
