#pragma once
// What the recording fakes share: every call noted as "Name(arg, arg)", in call order.

#include <sstream>
#include <string>
#include <vector>

namespace engine::native {

class RecordingJournal {
public:
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

protected:
    template <typename... Args>
    void Note(const char* name, const Args&... args) const {
        std::ostringstream call;
        call << name << '(';
        [[maybe_unused]] const char* separator = "";
        ((call << separator << args, separator = ", "), ...);
        call << ')';
        calls_.push_back(call.str());
    }

private:
    mutable std::vector<std::string> calls_;
};

}  // namespace engine::native
