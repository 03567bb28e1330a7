#pragma once
// The recording module's service: three interfaces with no operations yet, served by one
// controller that needs no module asset.

namespace QV::Modules::Recording {

class IRecordingData {
public:
    virtual ~IRecordingData() = default;
};

class IRecordingCommand {
public:
    virtual ~IRecordingCommand() = default;
};

class IRecordingListener {
public:
    virtual ~IRecordingListener() = default;
};

class RecordingController : public IRecordingData, public IRecordingCommand, public IRecordingListener {};

}  // namespace QV::Modules::Recording
