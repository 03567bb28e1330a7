/*
 * Checks which folder holds the preferences when XDG_CONFIG_HOME is absolute, unset, empty or
 * relative while HOME stays fixed. A scope guard changes each variable and puts its old state
 * back, so one case cannot leak into the next.
 */
#include "engine/prefs/preferences_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sets or unsets an environment variable for its scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv and unsetenv may invalidate the pointer from
        // getenv. An empty optional means the variable was unset, which is not the same as set to
        // "".
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous_) ::setenv(name_, previous_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // A pointer, not a copy: the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DefaultPreferencesFolder, FollowsXdgConfigHomeElseHome) {
    struct Case {
        const char* xdgConfigHome;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/config", "/xdg/config/zarvo"},
        {nullptr, "/home/player/.config/zarvo"},
        {"", "/home/player/.config/zarvo"},
        {"relative/config", "/home/player/.config/zarvo"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.xdgConfigHome ? entry.xdgConfigHome : "unset");
        ScopedEnvironment xdg("XDG_CONFIG_HOME", entry.xdgConfigHome);
        EXPECT_EQ(DefaultPreferencesFolder(), entry.expected);
    }
}

}  // namespace
}  // namespace engine
