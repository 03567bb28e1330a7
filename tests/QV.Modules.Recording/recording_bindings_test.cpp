/*
 * Checks two binding set-up classes that share a short name but live in different modules. Their
 * types are registered first, because the context root is given its set-ups as full name strings.
 * The tests then load a root with one or both and ask its container which recording interfaces are
 * bound and to what object.
 */
#include "QV.Core/Reflection/qv_type_utils.h"
#include "QV.Modules.Recording/qv_recording_module_bindings_setup.h"
#include "QV.Modules.Recording/recording_controller.h"
#include "QV.Modules.Recording/register_recording_types.h"
#include "QV.Modules.Resources/qv_recording_module_bindings_setup.h"
#include "QV.Modules.Resources/register_resources_types.h"
#include "../QV.Core/root_fixture.h"

namespace QV::Modules::Recording::testing {
namespace {

using QV::Core::QVBindingSetupContainer;

struct RecordingBindings : QV::Core::testing::RootFixture {
    void SetUp() override {
        RootFixture::SetUp();
        RegisterRecordingTypes(engine::TypeRegistry::Instance());
        QV::Modules::Resources::RegisterResourcesTypes(engine::TypeRegistry::Instance());
    }
    // The names become set-ups in the order given, so a test also chooses the order in which they
    // are listed on the root.
    void LoadWithSetups(std::vector<std::string> names) {
        LoadRoot([&](QV::Core::QVContextRoot& r) {
            for (const auto& name : names) r.BindingsSetup.emplace_back(name);
        });
    }
};

TEST_F(RecordingBindings, TheTwoSetUpsOfOneClassNameAreToldApartByFullName) {
    const engine::TypeInfo* recording = QV::Core::QVTypeUtils::GetType("QV.Modules.Recording.QVRecordingModuleBindingsSetup");
    const engine::TypeInfo* resources = QV::Core::QVTypeUtils::GetType("QV.Modules.Resources.QVRecordingModuleBindingsSetup");
    ASSERT_NE(recording, nullptr);
    ASSERT_NE(resources, nullptr);
    // Equal short names are the point of the test: only the full name can select the right class.
    EXPECT_EQ(recording->shortName, resources->shortName);
    EXPECT_EQ(recording->type, std::type_index(typeid(QVRecordingModuleBindingsSetup)));
    EXPECT_EQ(resources->type, std::type_index(typeid(QV::Modules::Resources::QVRecordingModuleBindingsSetup)));
}

TEST_F(RecordingBindings, BothSetUpsLeaveOneRecordingControllerBehindItsThreeInterfaces) {
    LoadWithSetups({"QV.Modules.Resources.QVRecordingModuleBindingsSetup", "QV.Modules.Recording.QVRecordingModuleBindingsSetup"});
    engine::Container& container = root->Container();
    // Each interface pointer is cast to the concrete class before comparing, since pointers to
    // different bases of one object may hold different addresses. Equal results mean one shared
    // controller.
    auto* data = dynamic_cast<RecordingController*>(container.Resolve<IRecordingData>().get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dynamic_cast<RecordingController*>(container.Resolve<IRecordingCommand>().get()), data);
    EXPECT_EQ(dynamic_cast<RecordingController*>(container.Resolve<IRecordingListener>().get()), data);
}

TEST_F(RecordingBindings, TheResourcesSetUpAloneBindsNothing) {
    LoadWithSetups({"QV.Modules.Resources.QVRecordingModuleBindingsSetup"});
    engine::Container& container = root->Container();
    // Together with the test above, this shows that the bindings come from the Recording set-up.
    // HasBinding asks without resolving anything.
    EXPECT_FALSE(container.HasBinding<IRecordingData>());
    EXPECT_FALSE(container.HasBinding<IRecordingCommand>());
    EXPECT_FALSE(container.HasBinding<IRecordingListener>());
}

}  // namespace
}  // namespace QV::Modules::Recording::testing
