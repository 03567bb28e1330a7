/*
 * Writes settings through SettingsModel and looks at them from two sides: the raw entries the
 * setters leave in the store, and the values the getters return. The getters are tried on the
 * model's own entries, on entries read back after a second start on the same folder, on keys that
 * were not written, and on text in a foreign form. SettingsModel and QVDefaultSettingsModel are
 * then set side by side to show that neither takes the other's bool for true. The last test checks
 * which of the two model classes a settings module creates for the current platform.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "QV.Modules.Settings/Module/settings_module.h"
#include "engine/core/application.h"
#include "engine/types/type_registry.h"
#include "game/scripts/Models/Global/settings_model.h"
#include "game/scripts/Models/register_models_types.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scripts::Models::Global {
namespace {

using namespace QV::Modules::Settings::testing;
using QV::Modules::Settings::QVDefaultSettingsModel;

struct SettingsModelTest : SettingsFixture {};

using Model = SettingsModel;

// One row of the table below: write puts a value under the key it is given, and stored is the
// exact text that must then be found there. The label serves both as part of the key and as the
// failure message.
struct StoredText {
    const char* label;
    std::function<void(Model&, const std::string&)> write;
    std::string stored;
};

TEST_F(SettingsModelTest, StoresItsOwnFormsAsJsonTextAndBoolsAsIntEntries) {
    // Colour channels are cut, not rounded: 0.5 * 255 is 127.5 and is stored as 127, and 0.25 *
    // 255 is 63.75 and becomes 63. Whole floats keep their decimal point, as in 1.0. A NaN inside
    // a vector is stored with its bits, while a NaN double is just the quoted word. That vector
    // row needs the longer raw string delimiter because its text contains a bracket followed by a
    // quote, which would end a plain one.
    const StoredText forms[] = {
        {"colour", [](Model& m, auto& k) { m.SetColor(k, Color(0.5f, 0.25f, 1, 1)); }, R"({"r":127,"g":63,"b":255,"a":255})"},
        {"colour32", [](Model& m, auto& k) { m.SetColor32(k, Color32(10, 20, 30, 40)); }, R"({"r":10,"g":20,"b":30,"a":40})"},
        {"vector4", [](Model& m, auto& k) { m.SetVector4(k, Vector4(1, 2, 3, 4)); }, R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})"},
        {"vector3", [](Model& m, auto& k) { m.SetVector3(k, Vector3(0.1f, 0, -2)); }, R"({"x":0.1,"y":0.0,"z":-2.0})"},
        {"vector2", [](Model& m, auto& k) { m.SetVector2(k, Vector2(0, 0)); }, R"({"x":0.0,"y":0.0})"},
        {"quaternion", [](Model& m, auto& k) { m.SetQuaternion(k, Quaternion::Identity()); }, R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})"},
        {"rect", [](Model& m, auto& k) { m.SetRect(k, Rect(1, 2, 3, 4)); }, R"({"x":1.0,"y":2.0,"width":3.0,"height":4.0})"},
        {"NaN component", [](Model& m, auto& k) { m.SetVector2(k, Vector2(std::nanf(""), 1)); }, R"j({"x":"NaN(0x7fc00000)","y":1.0})j"},
        {"uint", [](Model& m, auto& k) { m.SetUInt(k, 4294967295u); }, "4294967295"},
        {"long", [](Model& m, auto& k) { m.SetLong(k, INT64_MIN); }, "-9223372036854775808"},
        {"double", [](Model& m, auto& k) { m.SetDouble(k, 0.1); }, "0.1"},
        {"negative zero", [](Model& m, auto& k) { m.SetDouble(k, -0.0); }, "-0.0"},
        {"NaN double", [](Model& m, auto& k) { m.SetDouble(k, std::nan("")); }, R"("NaN")"},
        {"infinity", [](Model& m, auto& k) { m.SetDouble(k, -HUGE_VAL); }, R"("-Infinity")"},
        {"bytes", [](Model& m, auto& k) { m.SetBytes(k, std::vector<std::uint8_t>{0, 127, 128, 255}); }, "[0,127,128,255]"},
        {"empty array", [](Model& m, auto& k) { m.SetBytes(k, std::vector<std::uint8_t>{}); }, "[]"},
        {"no array", [](Model& m, auto& k) { m.SetBytes(k, std::nullopt); }, ""},
    };
    SettingsModel model;
    for (const auto& form : forms) {
        // The label keeps the keys apart, so no row can pass on an entry that an earlier row left
        // behind.
        const std::string key = std::string("form/") + form.label;
        form.write(model, key);
        // The fallback differs from every expected text. This matters most for the absent array,
        // whose entry must exist and hold an empty string.
        EXPECT_EQ(Store().GetString(key, "<not a text entry>"), form.stored) << form.label;
    }
    model.SetBool("on", true);
    model.SetBool("off", false);
    // With -1 as the fallback, a false that was not stored at all cannot pass for a stored 0.
    EXPECT_EQ(Store().GetInt("on", -1), 1);
    EXPECT_EQ(Store().GetInt("off", -1), 0);
}

// Both colour setters write the same r, g, b, a form, so either getter can read what either setter
// wrote.
TEST_F(SettingsModelTest, ColoursKeepEightBitsPerChannelAndShareTheColour32Entry) {
    SettingsModel model;
    model.SetColor("half", Color(0.5f, 0.25f, 1, 1));
    // The value read back is 127 / 255, about 0.498, and not the 0.5 that was set: the precision
    // is lost on writing.
    EXPECT_EQ(model.GetColor("half"), Color(127 / 255.0f, 63 / 255.0f, 1, 1));
    EXPECT_EQ(model.GetColor32("half"), Color32(127, 63, 255, 255));
    // Channels are limited to 0..1 on the way in: 2 comes back as 1, and -1 as 0.
    model.SetColor("out of range", Color(2, -1, 0, 1));
    EXPECT_EQ(model.GetColor("out of range"), Color(1, 0, 0, 1));
    // The byte 51 gives exactly 51 / 255 = 0.2, so this direction can be compared with a plain
    // literal.
    model.SetColor32("bytes", Color32(255, 0, 51, 255));
    EXPECT_EQ(model.GetColor("bytes"), Color(1, 0, 0.2f, 1));
}

// The two calls of StartWithFileStore on one folder play the part of a restart. The first model is
// confined to its own block, so it is gone before the second start. Most values sit at the edge of
// what their type can hold.
TEST_F(SettingsModelTest, ValuesSurviveARestartThroughTheFileBackend) {
    TempFolder folder;
    const std::vector<std::uint8_t> bytes = {0, 0x80, 0xFF};
    {
        StartWithFileStore(folder.path);
        SettingsModel model;
        model.SetBool("bool", true);
        model.SetBytes("bytes", bytes);
        model.SetBytes("empty", std::vector<std::uint8_t>{});
        // This is the largest 32-bit unsigned value; read as a signed int it would turn into -1.
        model.SetUInt("uint", 0xFFFFFFFFu);
        // One third has no finite decimal form, so the exact comparison below holds only if enough
        // digits are written to give the same double again.
        model.SetDouble("double", 1.0 / 3.0);
        model.SetDouble("nan", std::nan(""));
        model.SetLong("long", std::numeric_limits<std::int64_t>::max());
        // 1e-40f is smaller than the smallest normal float, about 1.2e-38, so it takes a subnormal
        // number through the text form.
        model.SetQuaternion("quaternion", Quaternion(0.1f, -0.2f, 0.3f, 1e-40f));
        model.SetRect("rect", Rect(-1, 2.5f, std::numeric_limits<float>::max(), -0.0f));
        model.SetVector2("vector2", Vector2(std::numeric_limits<float>::infinity(), 3));
        model.SetVector3("vector3", Vector3(1, 2, 3));
        model.SetVector4("vector4", Vector4(4, 3, 2, 1));
        // The zero byte would cut the text short if it were handled as a C string, and 0xE9 on its
        // own is not valid UTF-8.
        model.SetString("text", Bytes({'a', 0, 0xE9}));
        model.Save();
    }
    StartWithFileStore(folder.path);
    SettingsModel model;
    EXPECT_TRUE(model.GetBool("bool"));
    EXPECT_EQ(model.GetBytes("bytes"), bytes);
    EXPECT_EQ(model.GetBytes("empty"), std::vector<std::uint8_t>{});
    EXPECT_EQ(model.GetUInt("uint"), 0xFFFFFFFFu);
    EXPECT_EQ(model.GetDouble("double"), 1.0 / 3.0);
    // NaN is not equal to itself, so EXPECT_EQ would fail here even on a correct value.
    EXPECT_TRUE(std::isnan(model.GetDouble("nan")));
    EXPECT_EQ(model.GetLong("long"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(model.GetQuaternion("quaternion"), Quaternion(0.1f, -0.2f, 0.3f, 1e-40f));
    EXPECT_EQ(model.GetRect("rect"), Rect(-1, 2.5f, std::numeric_limits<float>::max(), 0.0f));
    // -0.0f equals 0.0f, so the comparison above cannot notice a lost sign; signbit can.
    EXPECT_TRUE(std::signbit(model.GetRect("rect").height));
    EXPECT_EQ(model.GetVector2("vector2"), Vector2(std::numeric_limits<float>::infinity(), 3));
    EXPECT_EQ(model.GetVector3("vector3"), Vector3(1, 2, 3));
    EXPECT_EQ(model.GetVector4("vector4"), Vector4(4, 3, 2, 1));
    EXPECT_EQ(model.GetString("text"), Bytes({'a', 0, 0xE9}));
}

// An absent key reads as zero in silence, while an entry the getter cannot interpret reads as zero
// and leaves a warning. The silence has to be checked before the loop, because the loop brings the
// warning into the log.
TEST_F(SettingsModelTest, MissingOrForeignEntriesReadAsZero) {
    SettingsModel model;
    EXPECT_EQ(model.GetVector4("never"), Vector4());
    // An absent array is nullopt, which keeps it distinct from a stored empty array.
    EXPECT_EQ(model.GetBytes("never"), std::nullopt);
    EXPECT_FALSE(model.GetBool("never"));
    EXPECT_FALSE(log->Contains("not in the settings model's form"));

    // Each text is paired with a getter it does not suit: an object without z, a channel of 300
    // where a byte ends at 255, 4294967296 which is one more than a 32-bit unsigned int holds,
    // 2^64 - 1 for a signed 64-bit value. In [1,256] a single bad element discards the whole
    // array, not just itself.
    const struct {
        const char* text;
        std::function<bool(SettingsModel&)> readsZero;
    } foreign[] = {
        {"garbage", [](SettingsModel& m) { return m.GetVector3("k") == Vector3(); }},
        {R"({"x":1,"y":2})", [](SettingsModel& m) { return m.GetVector3("k") == Vector3(); }},
        {R"({"r":300,"g":0,"b":0,"a":0})", [](SettingsModel& m) { return m.GetColor32("k") == Color32(); }},
        {"-1", [](SettingsModel& m) { return m.GetUInt("k") == 0u; }},
        {"4294967296", [](SettingsModel& m) { return m.GetUInt("k") == 0u; }},
        {"18446744073709551615", [](SettingsModel& m) { return m.GetLong("k") == 0; }},
        {"1.5", [](SettingsModel& m) { return m.GetLong("k") == 0; }},
        {"[1,256]", [](SettingsModel& m) { return m.GetBytes("k") == std::nullopt; }},
        {R"("yes")", [](SettingsModel& m) { return m.GetDouble("k") == 0.0; }},
    };
    for (const auto& entry : foreign) {
        Store().SetString("k", entry.text);
        EXPECT_TRUE(entry.readsZero(model)) << entry.text;
    }
    // This is asked once, after the loop, so it shows that the warning was given for this key, not
    // that each row gave it.
    EXPECT_TRUE(log->Contains("The setting 'k' is not in the settings model's form", engine::LogLevel::Warning));
}

// The two models keep bools in different forms, so neither mistakes the other's entry for true.
TEST_F(SettingsModelTest, ItsBoolsAndTheDefaultModelsStayApart) {
    SettingsModel device;
    QVDefaultSettingsModel standard;
    device.SetBool("device", true);
    // Each model reads the other's entry as false. The last two lines then read both entries
    // through their own model, to show that the foreign read left them intact.
    EXPECT_FALSE(standard.GetBool("device"));
    standard.SetBool("standard", true);
    EXPECT_FALSE(device.GetBool("standard"));
    EXPECT_TRUE(device.GetBool("device"));
    EXPECT_TRUE(standard.GetBool("standard"));
}

TEST_F(SettingsModelTest, TheSettingsModuleCanNameItForAPlatform) {
    // The module holds just the type name of the model, so the type has to be registered before
    // GetModel can create it.
    RegisterModelsTypes(engine::TypeRegistry::Instance());
    QV::Modules::Settings::SettingsModule module;
    module.modelsContainers = {
        {QV::Core::QVFrameworkPlatforms::AnyMobile, QV::Core::QVScriptAsset(SettingsModel::kFullTypeName)}};
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_NE(dynamic_cast<SettingsModel*>(module.GetModel().get()), nullptr);
    // Linux is not covered by the AnyMobile entry, so the default model is used. The same module
    // object is asked twice, so its answer must follow the platform of the moment and not that of
    // the first call.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_NE(dynamic_cast<QVDefaultSettingsModel*>(module.GetModel().get()), nullptr);
}

}  // namespace
}  // namespace MX::Scripts::Models::Global
