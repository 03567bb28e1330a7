/*
 * Checks that a share view turns its camera on only for a capture and that the drawn picture
 * reaches the listeners. Load builds a scene with the view, a child camera that clears to red and,
 * if asked, a texture, then connects listeners that note each signal in heard. Share sets off the
 * chain: on the create signal the view draws, at the done signal the camera is off again, and the
 * share signal carries the pixels. The listeners connect after the view has started, so they see
 * the state it has just set.
 */
#include <gtest/gtest.h>

#include "QV.Modules.Sharing/Controller/sharing_controller.h"
#include "QV.Modules.Sharing/Views/sharing_base_view.h"
#include "QV.Modules.Sharing/register_sharing_types.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "tests/QV.Core/root_fixture.h"

namespace QV::Modules::Sharing::testing {
namespace {

struct ShareView final : SharingBaseView {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

// A "Main" scene with the sharing service and a share view whose child holds the share camera.
struct SharingViewTest : QV::Core::testing::RootFixture {
    // A plain pointer into the scene, not to be read once the view's object is destroyed, whereas
    // shareCamera then simply tests false.
    ShareView* view = nullptr;
    engine::Ref<engine::Camera> shareCamera;  // outlives the view
    std::shared_ptr<ISharingCommand> sharing;
    std::vector<std::string> heard;
    std::vector<engine::Connection> connections;

    void Load(bool withTexture) {
        engine::Screen::SetSize(108, 192);
        engine::Resources::Clear();
        engine::Resources::Register<SharingModule>("SharingModule", std::make_shared<SharingModule>());
        RegisterSharingTypes(engine::TypeRegistry::Instance());
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Sharing.QVSharingModuleBindingsSetup")};
        }, [this, withTexture] {
            engine::SceneObject& object = world.CreateObject("Sharing UI");
            view = object.AddComponent<ShareView>();
            // Must be set before the view starts up, as that is when the view passes its texture
            // to the service.
            if (withTexture) view->Texture = std::make_shared<engine::RenderTexture>(54, 54);
            engine::SceneObject& rig = world.CreateObject("[CAMERA] Sharing");
            // Nothing hands the camera to the view; being a child of the view's object is what
            // links them.
            rig.GetTransform().SetParent(&object.GetTransform(), false);
            auto* camera = rig.AddComponent<engine::Camera>();
            shareCamera = camera;
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            // Pure red, so a picture that was really drawn is noted as "share r255".
            camera->backgroundColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
        });
        world.Step(1.0f / 60.0f);
        sharing = root->Container().Resolve<ISharingCommand>();
        auto listener = root->Container().Resolve<ISharingListener>();
        connections.push_back(listener->OnCreateScreenshot().Connect([this] {
            // Writes nothing when the camera is gone or off, so a create signal without a drawing
            // view leaves no entry.
            if (shareCamera && shareCamera->Enabled()) heard.push_back("create, camera on");
        }));
        connections.push_back(listener->OnScreenshotDone().Connect([this] {
            heard.push_back(std::string("done, camera ") + (!shareCamera ? "gone" : shareCamera->Enabled() ? "on" : "off"));
        }));
        connections.push_back(listener->OnCustomShare().Connect([this](const QVShare&, const engine::Bitmap& picture) {
            heard.push_back("share r" + std::to_string(picture.Pixel(10, 10).r));
        }));
    }
};

TEST_F(SharingViewTest, ACaptureDrawsTheCameraOnceIntoTheRegisteredTexture) {
    Load(true);
    ASSERT_TRUE(view->IsInitialized());
    EXPECT_EQ(view->initialized, 1);
    EXPECT_FALSE(shareCamera->Enabled());
    EXPECT_EQ(root->Container().Resolve<ISharingData>()->Texture(), view->Texture);
    // The second capture shows that the camera can be turned on again after the first has turned
    // it off.
    for (int capture = 0; capture < 2; ++capture) sharing->Share(QVShare("Screenshot"), "", "");
    EXPECT_EQ(heard, (std::vector<std::string>{"create, camera on", "done, camera off", "share r255", "create, camera on", "done, camera off", "share r255"}));
    EXPECT_FALSE(shareCamera->Enabled());
    // The capture leaves this texture as the active target, so code that draws later has to set
    // its own.
    EXPECT_EQ(engine::RenderTexture::Active(), view->Texture);
}

TEST_F(SharingViewTest, WithoutATextureTheCameraIsLeftAloneAndNothingIsShared) {
    Load(false);
    // With no texture the view does not take the camera over, so it stays enabled as created. The
    // service stops before its first signal, and not even "done" is heard.
    EXPECT_TRUE(shareCamera->Enabled());
    EXPECT_EQ(root->Container().Resolve<ISharingData>()->Texture(), nullptr);
    sharing->Share(QVShare("Screenshot"), "", "");
    EXPECT_TRUE(heard.empty());
}

TEST_F(SharingViewTest, ADestroyedViewIsNeverCalled) {
    Load(true);
    world.Destroy(view->GetSceneObject());
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(world.FindObjectOfType<ShareView>(true), nullptr);
    // The service still holds the texture, but nobody draws into it now.
    sharing->Share(QVShare("Screenshot"), "", "");
    // The create listener is silent without a camera, and as nothing was drawn no picture is
    // announced, but the done signal is still sent.
    EXPECT_EQ(heard, (std::vector<std::string>{"done, camera gone"}));
}

}  // namespace
}  // namespace QV::Modules::Sharing::testing
