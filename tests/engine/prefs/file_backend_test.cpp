/*
 * Saves preferences to a real file in a temporary folder and reads them back through a new store,
 * so what is compared has been through the disk. The first tests cover exact values, order,
 * deletion and when a file is written. The later ones damage the file, make it unreadable or cut a
 * write short, and check three things together: what the store still returns, what is logged, and
 * what is left in the folder. The rule behind them is that the user's old bytes survive, either in
 * place or in a ".bad" copy.
 */
#include "engine/prefs/file_backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/files/odd_files.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace std::string_literals;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Kind and exact contents (float bits, string bytes), readable in a failure message.
std::string Describe(const PreferenceValue& value) {
    char text[32];
    if (const auto* number = std::get_if<std::int32_t>(&value)) return "int " + std::to_string(*number);
    if (const auto* real = std::get_if<float>(&value)) {
        // Bits are compared because == would call -0.0 and 0.0 equal and a NaN different from
        // itself.
        std::snprintf(text, sizeof text, "float 0x%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(*real)));
        return text;
    }
    std::string described = "string";
    // Read as unsigned, because a negative char would be widened and print as ffffff80 instead of
    // 80.
    for (unsigned char byte : std::get<std::string>(value)) {
        std::snprintf(text, sizeof text, " %02x", byte);
        described += text;
    }
    return described;
}

// The setter follows from the kind the value holds, so one table can drive a single loop over all
// three kinds.
void Put(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
    else if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    else store.SetString(key, std::get<std::string>(value));
}

// Reads `key` with the getter of `kind`'s kind.
PreferenceValue ReadLike(const PreferenceStore& store, const std::string& key, const PreferenceValue& kind) {
    // None of the fallbacks -7, -7.0f and "missing" occurs in kEveryKind, so a lost entry shows up
    // as a mismatch.
    if (std::holds_alternative<std::int32_t>(kind)) return store.GetInt(key, -7);
    if (std::holds_alternative<float>(kind)) return store.GetFloat(key, -7.0f);
    return store.GetString(key, "missing");
}

std::string HighBytes() {
    std::string bytes;
    // The counter is an int because an unsigned char could never get past 0xFF and the loop would
    // not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

struct StoredEntry {
    std::string key;
    PreferenceValue value;
};

// The `s` suffix keeps a literal's full length; without it a string would stop at its first NUL.
// The bits 0xFFC01234 are a NaN with the sign set and 0x1234 in its low bits, which an ordinary
// conversion to text and back would lose.
const std::vector<StoredEntry> kEveryKind = {
    {"int max", std::numeric_limits<std::int32_t>::max()},
    {"int min", std::numeric_limits<std::int32_t>::min()},
    {"float negative zero", -0.0f},
    {"float third", 1.0f / 3.0f},
    {"float max", std::numeric_limits<float>::max()},
    {"float denormal", std::numeric_limits<float>::denorm_min()},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float negative infinity", -std::numeric_limits<float>::infinity()},
    {"float quiet NaN", std::numeric_limits<float>::quiet_NaN()},
    {"float NaN with sign and payload", std::bit_cast<float>(0xFFC01234u)},
    {"string empty", ""s},
    {"string with NUL bytes", "\0a\0b\0"s},
    {"string of invalid UTF-8", "\xC0\xAF overlong, \xED\xA0\x80 surrogate, \xE2\x82 cut"s},
    {"string of bytes 0x80-0xFF", HighBytes()},
    {"string of UTF-8", "naïve ♫ 🎵"s},
    {""s, 1},
    {"\0key\xFF with NUL and a bad byte"s, 2},
    {"a/b \"quoted\" \\ {\"key\": 1}", "json-looking"s},
};

class FileBackendTest : public ::testing::Test {
protected:
    // The file is read while the store is being opened, so opening one is enough to trigger the
    // handling of damaged files.
    PreferenceStore OpenStore() const { return PreferenceStore(std::make_unique<FileBackend>(folder_.Path())); }
    std::filesystem::path File() const { return folder_.Path() / kPreferencesFileName; }

    // GoogleTest builds a new fixture for each test, so each starts with its own folder.
    TempFolder folder_;
};

TEST_F(FileBackendTest, EveryKindRoundTripsExactly) {
    {
        // This store is gone before the next one opens, so the values can come only from the file.
        PreferenceStore store = OpenStore();
        for (const auto& entry : kEveryKind) Put(store, entry.key, entry.value);
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore reloaded = OpenStore();
    for (const auto& entry : kEveryKind) {
        // Some keys hold NUL or invalid bytes, so the key is traced as hex too.
        SCOPED_TRACE(Describe(entry.key));
        EXPECT_TRUE(reloaded.HasKey(entry.key));
        EXPECT_EQ(Describe(ReadLike(reloaded, entry.key, entry.value)), Describe(entry.value));
    }
}

TEST_F(FileBackendTest, AnotherKindReplacesTheEntry) {
    {
        PreferenceStore store = OpenStore();
        // One key goes from int to string and the other from string to float. The getter of the
        // old kind must then return its fallback.
        store.SetInt("k", 1);
        store.SetString("k", "text");
        store.SetString("j", "x");
        store.SetFloat("j", 2.5f);
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore reloaded = OpenStore();
    EXPECT_EQ(reloaded.GetInt("k", -1), -1);
    EXPECT_EQ(reloaded.GetString("k"), "text");
    EXPECT_EQ(reloaded.GetFloat("j"), 2.5f);
    EXPECT_EQ(reloaded.GetString("j", "none"), "none");
    // Two entries, not four: the replaced kinds are not left behind in the file.
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadBytes(File()))["entries"].size(), 2u);
}

TEST_F(FileBackendTest, FileIsVersionedJsonInInsertionOrder) {
    PreferenceStore store = OpenStore();
    store.SetString("zebra", "plain");
    store.SetInt("apple", 3);
    store.SetString("bytes", "\xFF");
    store.SetInt("zebra", 4);  // keeps its place
    ASSERT_TRUE(store.Save());

    const auto document = nlohmann::ordered_json::parse(ReadBytes(File()));
    EXPECT_EQ(document.begin().key(), "version");
    EXPECT_EQ(document["version"], 1);
    const auto& entries = document["entries"];
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], nlohmann::ordered_json::parse(R"({"key": "zebra", "type": "int", "value": 4})"));
    EXPECT_EQ(entries[1]["key"], "apple");
    // The byte 0xFF is not valid UTF-8, so it is stored as base64: its bits split into 111111 and
    // 110000, which are "/" and "w", followed by padding. Plain text, like the keys above, stays
    // readable.
    EXPECT_EQ(entries[2]["value"], nlohmann::ordered_json::parse(R"({"base64": "/w=="})"));
}

TEST_F(FileBackendTest, DeletionsPersist) {
    {
        PreferenceStore store = OpenStore();
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store = OpenStore();
        // This key was loaded from the file, not set in this store, so the deletion has to reach
        // entries of an earlier session.
        store.DeleteKey("b");
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store = OpenStore();
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore reloaded = OpenStore();
    EXPECT_FALSE(reloaded.HasKey("a"));
    EXPECT_FALSE(reloaded.HasKey("c"));
}

TEST_F(FileBackendTest, MissingFolderReadsEmptyQuietlyAndIsCreatedOnSave) {
    // Neither of the two levels exists yet, so the save has to create both.
    const auto folder = folder_.Path() / "config" / "zarvo";
    ScopedLogCapture log;
    PreferenceStore store(std::make_unique<FileBackend>(folder));
    EXPECT_FALSE(store.HasKey("a"));
    // A first start is not an error, so nothing may be logged.
    EXPECT_TRUE(log->Entries().empty());

    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(std::make_unique<FileBackend>(folder)).GetInt("a"), 1);
}

TEST_F(FileBackendTest, SaveWritesTheFileOnlyAfterAChange) {
    const auto inode = [this] {
        struct stat status {};
        // A file that cannot be found gives 0, which the check after the first save rules out.
        return ::stat(File().c_str(), &status) == 0 ? status.st_ino : 0;
    };
    PreferenceStore store = OpenStore();
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    const auto written = inode();
    ASSERT_NE(written, 0u);

    // Every save replaces the file by a new one, so an unchanged inode means nothing was written.
    store.SetInt("a", 1);
    // Setting the value it already has is no change, and neither is opening a store. Save still
    // reports success when there is nothing to write.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(OpenStore().Save());
    EXPECT_EQ(inode(), written);

    store.SetInt("a", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_NE(inode(), written);
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

// In none of these can a single entry be used, so the whole file counts as damaged. 2147483648 is
// one past the largest int, 1e300 fits a double but not a float, 0x7f800000 are the bits of
// infinity and not of a NaN, and "@" is not in the base64 alphabet.
const std::vector<DamagedCase> kDamagedFiles = {
    {"garbage bytes", "\x00\xFF\x13garbage{\"version\""s},
    {"truncated", R"({"version": 1, "entries": [{"key": "a", "ty)"},
    {"not an object", "[1, 2, 3]"},
    {"no entries", R"({"version": 1})"},
    {"unknown version", R"({"version": 2, "entries": []})"},
    {"entry of unknown type", R"({"version": 1, "entries": [{"key": "a", "type": "bool", "value": true}]})"},
    {"int as text", R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": "5"}]})"},
    {"int past 32 bits", R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": 2147483648}]})"},
    {"float past float range", R"({"version": 1, "entries": [{"key": "a", "type": "float", "value": 1e300}]})"},
    {"float word", R"json({"version": 1, "entries": [{"key": "a", "type": "float", "value": "NaN(0x7f800000)"}]})json"},
    {"bad base64", R"({"version": 1, "entries": [{"key": {"base64": "@@=="}, "type": "int", "value": 1}]})"},
};

TEST_F(FileBackendTest, DamagedFileIsReportedKeptAsideAndReadAsEmpty) {
    const auto bad = File().string() + ".bad";
    for (const auto& damaged : kDamagedFiles) {
        SCOPED_TRACE(damaged.name);
        // A copy left by the previous case would push this one to another name, and the comparison
        // at the end would read the old bytes.
        std::filesystem::remove(bad);
        WriteBytes(File(), damaged.bytes);
        ScopedLogCapture log;

        PreferenceStore store = OpenStore();
        EXPECT_FALSE(store.HasKey("a"));
        // One message for each damaged file, and it has to name the file.
        ASSERT_EQ(log->Entries().size(), 1u);
        EXPECT_EQ(log->Entries()[0].level, LogLevel::Error);
        EXPECT_NE(log->Entries()[0].message.find(File().string()), std::string::npos);
        EXPECT_EQ(ReadBytes(bad), damaged.bytes);
    }
}

TEST_F(FileBackendTest, SecondDamagedFileKeepsTheFirstCopy) {
    ScopedLogCapture log;
    WriteBytes(File(), "first damage");
    // The store is dropped at once; opening it has already moved the file aside.
    OpenStore();
    WriteBytes(File(), "second damage");
    OpenStore();
    // The second copy gets a number, so the first damage can still be looked at.
    EXPECT_EQ(ReadBytes(File().string() + ".bad"), "first damage");
    EXPECT_EQ(ReadBytes(File().string() + ".bad.1"), "second damage");

    PreferenceStore store = OpenStore();  // the damaged file was moved aside: a clean start
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OpenStore().GetInt("a"), 1);
}

TEST_F(FileBackendTest, DamagedFileThatCannotBeKeptAsideIsNeverReplaced) {
    const std::string damaged(4096, '#');
    WriteBytes(File(), damaged);
    ScopedLogCapture log;
    auto store = [&] {
        // 64 bytes leave no room for a copy of the 4096. The limit ends with the lambda, so the
        // failing Save below is the store's own refusal and not a full disk.
        test::ScopedFileSizeLimit diskFull(64);
        return OpenStore();
    }();
    EXPECT_TRUE(log->Contains("could not be kept aside", LogLevel::Error));

    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log->Contains("Not saved", LogLevel::Error));
    // With no copy made, this file is the only record of the old contents and has to stay byte for
    // byte.
    EXPECT_EQ(ReadBytes(File()), damaged);
}

TEST_F(FileBackendTest, UnwritableFolderIsLoggedWithoutThrowing) {
    WriteBytes(folder_.Path() / "plain-file", "x");
    ScopedLogCapture log;
    // The folder's parent is a regular file, so the folder cannot be created, whatever rights the
    // user has.
    PreferenceStore store(std::make_unique<FileBackend>(folder_.Path() / "plain-file" / "zarvo"));
    store.SetInt("a", 1);
    // Starts as true so that the false checked below must come from Save.
    bool saved = true;
    EXPECT_NO_THROW(saved = store.Save());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log->Contains("Cannot save", LogLevel::Error));
}

TEST_F(FileBackendTest, FailedSaveKeepsThePreviousFileAndRetriesLater) {
    PreferenceStore store = OpenStore();
    store.SetString("song", "old");
    ASSERT_TRUE(store.Save());
    const std::string previous = ReadBytes(File());

    store.SetString("song", std::string(4096, 'n'));
    {
        ScopedLogCapture log;
        // The limit is above the old file's size but far below the new one's, so the write begins
        // and then breaks off.
        test::ScopedFileSizeLimit diskFull(previous.size() + 16);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log->Contains(File().string(), LogLevel::Error));
    }
    EXPECT_EQ(ReadBytes(File()), previous);
    // The preferences file itself is the one entry expected in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1) << "temporary file left";

    // Nothing is set again before this call, so the failed save must have left the change pending.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OpenStore().GetString("song"), std::string(4096, 'n'));
}

TEST_F(FileBackendTest, OddFileIsReportedReadAsEmptyAndNeverReplaced) {
    for (const test::OddFile& odd : test::OddFiles()) {
        SCOPED_TRACE(odd.name);
        // A folder for each odd file, so no leftover of one case can affect the next.
        TempFolder folder;
        const auto file = folder.Path() / kPreferencesFileName;
        // One byte over the limit, for the cases that are about size. A false result means the
        // file could not be made odd for this user, and the case is skipped.
        if (!odd.make(file, kLargestPreferencesFile + 1)) continue;  // root reads even an unreadable file
        const auto kind = test::KindAt(file);
        ScopedLogCapture log;

        PreferenceStore store(std::make_unique<FileBackend>(folder.Path()));
        EXPECT_EQ(store.GetInt("a", 7), 7);
        EXPECT_TRUE(log->Contains(file.string(), LogLevel::Error));
        EXPECT_TRUE(log->Contains(odd.reason, LogLevel::Error));
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Save());
        // Still the same kind of file after the refused save, so it was not replaced by a regular
        // one.
        EXPECT_EQ(test::KindAt(file), kind);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
    }
}

TEST_F(FileBackendTest, OneBadEntryIsDroppedByNameAndTheOthersKept) {
    // Messages count entries from 0: "runs" is entry 1, and the one without a key is entry 2,
    // which can be named by its position alone.
    const std::string damaged = R"({"version": 1, "entries": [
        {"key": "volume", "type": "float", "value": 0.5},
        {"key": "runs", "type": "int", "value": "many"},
        {"type": "int", "value": 3},
        {"key": "name", "type": "string", "value": "Ada"}]})";
    WriteBytes(File(), damaged);
    {
        ScopedLogCapture log;
        const PreferenceStore store = OpenStore();
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
        EXPECT_EQ(store.GetString("name"), "Ada");
        EXPECT_FALSE(store.HasKey("runs"));
        // Both bad entries share a single message.
        ASSERT_EQ(log->Entries().size(), 1u);
        const std::string& message = log->Entries()[0].message;
        for (const char* part : {"entry 1 \"runs\"", "not a 32-bit integer", "entry 2: missing \"key\"",
                                 ".bad", "the other 2 preference(s) are kept"}) {
            EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
        }
    }
    // The copy holds the whole original file, not just the entries that were dropped.
    EXPECT_EQ(ReadBytes(File().string() + ".bad"), damaged);
    // The good entries are in the file at once, without waiting for a save.
    const PreferenceStore reloaded = OpenStore();
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.5f);
    EXPECT_EQ(reloaded.GetString("name"), "Ada");
    // Opening the repaired file found no damage, so no second copy was made.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".bad.1"));
}

struct PartlyDamagedCase {
    const char* name;
    std::string bytes;
    std::vector<std::pair<std::string, int>> kept;  // key -> int value
    std::vector<std::string> named;                 // parts of the message
};

// 1e999 is too large even for a double, so that value is lost while its key "b" can still be
// named. A number at the cut is dropped although it reads as 34, because it may have been 345.
// With a repeated key the later value wins, so "a" is 2 and a single entry remains.
const std::vector<PartlyDamagedCase> kPartlyDamagedFiles = {
    {"a number past double range in one entry",
     R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": 1},
        {"key": "b", "type": "float", "value": 1e999}, {"key": "c", "type": "int", "value": 3}]})",
     {{"a", 1}, {"c", 3}},
     {"/entries/1/value", "entry 1 \"b\": missing \"value\"", "the other 2 preference(s) are kept"}},
    {"cut short in the third entry",
     R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": 1},
        {"key": "c", "type": "int", "value": 3}, {"key": "d", "type": "int", "val)",
     {{"a", 1}, {"c", 3}},
     {"cut short", "entry 2 \"d\"", "the other 2 preference(s) are kept"}},
    {"cut short in the last number, which may have lost digits",
     R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": 1}, {"key": "c", "type": "int", "value": 34)",
     {{"a", 1}},
     {"/entries/1/value: cut short", "the other 1 preference(s) are kept"}},
    {"a key stored twice",
     R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": 1}, {"key": "a", "type": "int", "value": 2}]})",
     {{"a", 2}},
     {"entry 0 \"a\": stored again as entry 1, whose value is kept"}},
};

TEST_F(FileBackendTest, PartlyDamagedFileKeepsTheReadableEntriesAndNamesTheOthers) {
    for (const auto& damaged : kPartlyDamagedFiles) {
        SCOPED_TRACE(damaged.name);
        // Frees the name, so that this case's copy is ".bad" again and not a numbered one.
        std::filesystem::remove(File().string() + ".bad");
        WriteBytes(File(), damaged.bytes);
        {
            ScopedLogCapture log;
            const PreferenceStore store = OpenStore();
            ASSERT_EQ(log->Entries().size(), 1u);
            const std::string& message = log->Entries()[0].message;
            for (const std::string& part : damaged.named) {
                EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
            }
        }
        EXPECT_EQ(ReadBytes(File().string() + ".bad"), damaged.bytes);
        // The kept entries are in the rewritten file.
        const PreferenceStore reloaded = OpenStore();
        for (const auto& [key, value] : damaged.kept) EXPECT_EQ(reloaded.GetInt(key, -1), value) << key;
        // The count shows that dropped entries are gone from the file; asking for the kept keys
        // alone would not notice them.
        EXPECT_EQ(nlohmann::ordered_json::parse(ReadBytes(File()))["entries"].size(), damaged.kept.size());
    }
}

TEST_F(FileBackendTest, TemporariesOfInterruptedSavesAreRemovedAtLoad) {
    {
        PreferenceStore store = OpenStore();
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
    }
    // These names are the preferences file's own name with ".tmp-" and six characters added, as an
    // interrupted save would leave them.
    for (const char* name : {"preferences.json.tmp-Ab12Cd", "preferences.json.tmp-xY98zW"}) {
        WriteBytes(folder_.Path() / name, "half a save");
    }
    ScopedLogCapture log;
    // Opening the store removes the leftovers, and the half-written contents do not affect the
    // value read from the real file.
    EXPECT_EQ(OpenStore().GetInt("a"), 1);
    EXPECT_TRUE(log->Contains("Removed 2 temporary file(s)", LogLevel::Info));
    // Just the preferences file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

}  // namespace
}  // namespace engine
