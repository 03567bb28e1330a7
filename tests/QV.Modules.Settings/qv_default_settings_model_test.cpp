/*
 * Fixes how the default settings model keeps values in the preferences store and reads them back.
 * Most kinds become a text entry holding their raw bytes, while ints and floats use the store's
 * own entry kinds. One test compares the stored characters, one feeds the reader absent, short and
 * overlong entries, and the last writes every kind, saves, starts again on the same folder and
 * reads everything back. The tests go through the model and the store beneath it side by side, so
 * an error cannot hide by being made equally in writing and reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "QV.Modules.Settings/Model/qv_default_settings_model.h"
#include "settings_test_support.h"

namespace QV::Modules::Settings::testing {
namespace {

using Model = QVDefaultSettingsModel;

// NaN is not equal even to itself, so the tests compare its stored bytes or use isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct DefaultSettingsModelTest : SettingsFixture {};

// One row of the table below. The label also forms the key, so labels must differ or rows would
// overwrite each other.
struct StoredForm {
    const char* label;
    // Receives the key as an argument, so one loop can run every row whatever setter it calls.
    std::function<void(Model&, const std::string&)> write;
    std::string stored;  // the text entry's exact characters
};

// The forms devices have stored; a change here loses players' settings.
TEST_F(DefaultSettingsModelTest, StoresEveryRawValueAsItsLittleEndianBytesAndZeroAsTheEmptyText) {
    // Low bytes come first: 0xDEADBEEF is stored as EF BE AD DE, and the float 1, 0x3F800000, as
    // 00 00 80 3F. A bool takes four bytes, so true looks the same as the uint 1. Zero is judged
    // by value, not by bits: negative zero has its sign bit set and still gives the empty text. No
    // array and an empty array share that form and cannot be told apart later.
    const StoredForm forms[] = {
        {"true", [](Model& m, auto& k) { m.SetBool(k, true); }, Bytes({1, 0, 0, 0})},
        {"uint 1", [](Model& m, auto& k) { m.SetUInt(k, 1u); }, Bytes({1, 0, 0, 0})},
        {"uint", [](Model& m, auto& k) { m.SetUInt(k, 0xDEADBEEFu); }, Bytes({0xEF, 0xBE, 0xAD, 0xDE})},
        {"long", [](Model& m, auto& k) { m.SetLong(k, -2); }, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"double", [](Model& m, auto& k) { m.SetDouble(k, 1.0); }, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"NaN double", [](Model& m, auto& k) { m.SetDouble(k, kNaN); }, Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x7F})},
        {"white", [](Model& m, auto& k) { m.SetColor(k, Color(1, 1, 1, 1)); },
         Bytes({0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F})},
        {"colour32", [](Model& m, auto& k) { m.SetColor32(k, Color32(10, 20, 30, 40)); }, Bytes({0x0A, 0x14, 0x1E, 0x28})},
        {"identity", [](Model& m, auto& k) { m.SetQuaternion(k, Quaternion::Identity()); },
         Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F})},
        {"rect", [](Model& m, auto& k) { m.SetRect(k, Rect(1, 2, 3, 4)); },
         Bytes({0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40, 0, 0, 0x80, 0x40})},
        {"vector2", [](Model& m, auto& k) { m.SetVector2(k, Vector2(0.5f, -1)); }, Bytes({0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF})},
        {"vector3", [](Model& m, auto& k) { m.SetVector3(k, Vector3(0, 0, 1)); },
         Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F})},
        {"vector4", [](Model& m, auto& k) { m.SetVector4(k, Vector4(1, 0, 0, 0)); },
         Bytes({0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"bytes", [](Model& m, auto& k) { m.SetBytes(k, std::vector<std::uint8_t>{0, 0x7F, 0x80, 0xFF}); },
         Bytes({0, 0x7F, 0x80, 0xFF})},
        {"text", [](Model& m, auto& k) { m.SetString(k, Bytes({'a', 0, 'b'})); }, Bytes({'a', 0, 'b'})},
        {"false", [](Model& m, auto& k) { m.SetBool(k, false); }, ""},
        {"uint 0", [](Model& m, auto& k) { m.SetUInt(k, 0u); }, ""},
        {"negative zero", [](Model& m, auto& k) { m.SetDouble(k, -0.0); }, ""},
        {"clear colour32", [](Model& m, auto& k) { m.SetColor32(k, Color32(0, 0, 0, 0)); }, ""},
        {"zero quaternion", [](Model& m, auto& k) { m.SetQuaternion(k, Quaternion()); }, ""},
        {"zero vector3", [](Model& m, auto& k) { m.SetVector3(k, Vector3::Zero()); }, ""},
        {"no array", [](Model& m, auto& k) { m.SetBytes(k, std::nullopt); }, ""},
        {"empty array", [](Model& m, auto& k) { m.SetBytes(k, std::vector<std::uint8_t>{}); }, ""},
    };
    Model model;
    for (const auto& form : forms) {
        const std::string key = std::string("form/") + form.label;
        form.write(model, key);
        // A zero value must leave an entry behind: storing the empty text is not the same as
        // removing the key.
        EXPECT_TRUE(Store().HasKey(key)) << form.label;
        // The fallback differs from every expected form, so an absent entry or one of another kind
        // cannot pass for the empty text.
        EXPECT_EQ(Store().GetString(key, "<not a text entry>"), form.stored) << form.label;
    }
    // Written straight to the store and read through the model, which shows that ints and floats
    // are not turned into bytes.
    Store().SetInt("count", 7);
    Store().SetFloat("score", 12.5f);
    EXPECT_EQ(model.GetInt("count"), 7);
    EXPECT_EQ(model.GetFloat("score"), 12.5f);
    EXPECT_EQ(model.GetInt("form/text"), 0) << "the store's entry kinds are not converted";
}

TEST_F(DefaultSettingsModelTest, ReadsZeroForMissingOrEmptyEntriesAndPadsOrCutsOtherLengths) {
    Model model;
    EXPECT_FALSE(model.GetBool("never"));
    EXPECT_EQ(model.GetString("never"), "");
    EXPECT_EQ(model.GetBytes("never"), std::nullopt);
    // The value for an absent entry is all zeros, not the identity rotation, so callers must be
    // ready for a quaternion that describes no rotation.
    EXPECT_EQ(model.GetQuaternion("never"), Quaternion());
    EXPECT_EQ(model.GetColor("never"), Color());

    model.SetBytes("empty", std::vector<std::uint8_t>{});
    EXPECT_EQ(model.GetBytes("empty"), std::nullopt) << "the empty text reads as no array";

    // One byte is padded with zeros at the high end: 01 becomes 01 00 00 00, which reads as 1.
    Store().SetString("short", Bytes({0x01}));
    EXPECT_EQ(model.GetUInt("short"), 1u);
    EXPECT_TRUE(model.GetBool("short"));
    // The long takes the first eight bytes, lowest first, and ignores the ninth. The colour takes
    // only the first four of the same entry.
    Store().SetString("long", Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(model.GetLong("long"), 0x0807060504030201);
    EXPECT_EQ(model.GetColor32("long"), Color32(1, 2, 3, 4));
    // A byte above 0x7F must not be sign-extended when widened: 0x80 has to give 128, not
    // 0xFFFFFF80.
    Store().SetString("high byte", Bytes({0x80, 0, 0, 0}));
    EXPECT_TRUE(model.GetBool("high byte"));
    EXPECT_EQ(model.GetUInt("high byte"), 0x80u);
}

// Every kind written by one run reads back the same in the next, through the preferences file:
// NUL characters, bytes 0x80 to 0xFF and NaN included.
TEST_F(DefaultSettingsModelTest, ValuesSurviveARestartThroughTheFileBackend) {
    // Declared outside the inner block so that the folder outlives the first run and the second
    // finds its file.
    TempFolder folder;
    // These bytes include a NUL and do not form valid UTF-8, so a file format that treats the text
    // as ordinary characters would damage them.
    const std::vector<std::uint8_t> bytes = {0, 1, 0x7F, 0x80, 0xC3, 0xFF};
    {
        StartWithFileStore(folder.path);
        Model model;
        model.SetColor("colour", Color(1, 0.5f, 0.25f, 1));
        model.SetString("text", Bytes({'a', 0, 0xE9}));
        model.SetBool("bool", true);
        model.SetBytes("bytes", bytes);
        model.SetInt("int", -7);
        model.SetFloat("float", 0.1f);
        model.SetUInt("uint", 0xFFFFFFFFu);
        model.SetDouble("double", kNaN);
        model.SetLong("long", std::numeric_limits<std::int64_t>::min());
        model.SetQuaternion("quaternion", Quaternion::Identity());
        // The very large and very small floats are compared exactly below, so any rounding on the
        // way through the file would show.
        model.SetRect("rect", Rect(-1, 2.5f, 1e30f, 1e-30f));
        model.SetColor32("colour32", Color32(0, 128, 200, 255));
        model.SetVector2("vector2", Vector2(-0.0f, 3));
        model.SetVector3("vector3", Vector3(1, 2, 3));
        model.SetVector4("vector4", Vector4(4, 3, 2, 1));
        // The values have to reach the file before the store is started again below.
        model.Save();
    }
    // Starting again on the same folder plays the part of the next run, and a new model reads what
    // was saved.
    StartWithFileStore(folder.path);
    Model model;
    EXPECT_EQ(model.GetColor("colour"), Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(model.GetString("text"), Bytes({'a', 0, 0xE9}));
    EXPECT_TRUE(model.GetBool("bool"));
    EXPECT_EQ(model.GetBytes("bytes"), bytes);
    EXPECT_EQ(model.GetInt("int"), -7);
    EXPECT_EQ(model.GetFloat("float"), 0.1f);
    EXPECT_EQ(model.GetUInt("uint"), 0xFFFFFFFFu);
    EXPECT_TRUE(std::isnan(model.GetDouble("double")));
    EXPECT_EQ(model.GetLong("long"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(model.GetQuaternion("quaternion"), Quaternion::Identity());
    EXPECT_EQ(model.GetRect("rect"), Rect(-1, 2.5f, 1e30f, 1e-30f));
    EXPECT_EQ(model.GetColor32("colour32"), Color32(0, 128, 200, 255));
    // Comparing with equality would accept a lost sign, since -0 equals 0. The sign survives here
    // because the other component is 3: the vector as a whole is not zero, so its bytes are
    // stored.
    EXPECT_TRUE(std::signbit(model.GetVector2("vector2").x));
    EXPECT_EQ(model.GetVector3("vector3"), Vector3(1, 2, 3));
    EXPECT_EQ(model.GetVector4("vector4"), Vector4(4, 3, 2, 1));
}

}  // namespace
}  // namespace QV::Modules::Settings::testing
