#pragma once
// The device's local time of day, as the themes read it. Bind an ILocalClock in the container
// to replace the system's (tests run the day at chosen hours).

namespace MX::Scripts::Themes {

class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    // The local hour, 0 to 23.
    virtual int LocalHour() const = 0;
};

// The system clock in the local time zone (the C library's localtime_r).
class SystemLocalClock final : public ILocalClock {
public:
    int LocalHour() const override;
};

}  // namespace MX::Scripts::Themes
