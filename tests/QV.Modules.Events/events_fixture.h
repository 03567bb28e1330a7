#pragma once
// A "Main" scene whose context root (debug on) ran the events set-up, with both sides of its hub.

#include "QV.Modules.Events/Controller/i_events_command.h"
#include "QV.Modules.Events/Controller/i_events_listener.h"
#include "QV.Modules.Events/Module/qv_events_module_bindings_setup.h"
#include "QV.Modules.Events/register_events_types.h"
#include "../QV.Core/root_fixture.h"

namespace QV::Modules::Events::testing {

struct EventsFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<IEventsListener> listener;
    std::shared_ptr<IEventsCommand> command;
    std::vector<std::string> calls;  // what the listeners saw, in order

    void SetUp() override {
        RootFixture::SetUp();
        RegisterEventsTypes(engine::TypeRegistry::Instance());
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer(QVEventsModuleBindingsSetup::kFullTypeName)};
        });
        listener = root->Container().Resolve<IEventsListener>();
        command = root->Container().Resolve<IEventsCommand>();
    }

    // A listener without arguments that notes `name` when called.
    QVCallback<> Noting(std::string name) {
        return QVCallback<>([this, name] { calls.push_back(name); });
    }
};

}  // namespace QV::Modules::Events::testing
