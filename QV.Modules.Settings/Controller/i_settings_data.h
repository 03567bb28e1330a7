#pragma once
// What the settings service tells about this start.

#include <cstdint>
#include <memory>

namespace QV::Modules::Settings {

struct SettingsModule;

class ISettingsData {
public:
    virtual ~ISettingsData() = default;
    // The loaded module asset; nullptr when it is missing from the resources.
    virtual std::shared_ptr<const SettingsModule> Module() const = 0;
    // True when the start counter read 0 at this start.
    virtual bool IsFirstRun() const = 0;
    // The number of starts, this one included.
    virtual std::int32_t Runs() const = 0;
};

}  // namespace QV::Modules::Settings
