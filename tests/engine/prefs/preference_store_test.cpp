/*
 * Checks typed reads and their defaults, which calls to Save reach the backend, and how one store
 * replaces another as the current one. The fixture gives each store a counting backend and keeps a
 * raw pointer to it, so a test can make saves fail and count the attempts. The last test does
 * without the fixture because it works through PreferenceStore::Current().
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/capturing_log_sink.h"

namespace engine {
namespace {

// Counts the stores that reach it and fails them on request.
struct CountingBackend final : PreferenceBackend {
    int stores = 0;
    bool failing = false;
    PreferenceTable Load() override { return {}; }
    bool Store(const PreferenceTable&) override {
        // Counted before the result is chosen, so a refused store adds to the count too.
        ++stores;
        return !failing;
    }
};

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        auto backend = std::make_unique<CountingBackend>();
        // Taken before the move, which leaves `backend` null. The store owns the object from then
        // on, so this pointer is good only while store_ lives.
        backend_ = backend.get();
        store_ = std::make_unique<PreferenceStore>(std::move(backend));
    }

    CountingBackend* backend_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_F(PreferenceStoreTest, MissingKeyOrOtherKindReadsTheDefault) {
    EXPECT_EQ(store_->GetInt("none"), 0);
    EXPECT_EQ(store_->GetFloat("none"), 0.0f);
    EXPECT_EQ(store_->GetString("none"), "");
    EXPECT_EQ(store_->GetInt("none", 9), 9);

    store_->SetInt("int", 5);
    store_->SetFloat("float", 1.5f);
    store_->SetString("string", "5");
    ScopedLogCapture log;
    // Three keys, each read as the two kinds it does not hold, make six warnings. Nothing is
    // converted: even the string "5" does not read as an int.
    EXPECT_EQ(store_->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("int", "d"), "d");
    EXPECT_EQ(store_->GetInt("float", -1), -1);
    EXPECT_EQ(store_->GetString("float", "d"), "d");
    EXPECT_EQ(store_->GetInt("string", -1), -1);
    EXPECT_EQ(store_->GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(log->Entries().size(), 6u);  // a missing key is no warning
    EXPECT_TRUE(log->Contains("\"string\" holds a string, not a float", LogLevel::Warning));

    // Once per key and kind: a getter may run every frame.
    EXPECT_EQ(store_->GetInt("string", -1), -1);
    EXPECT_EQ(log->Entries().size(), 6u);
    EXPECT_EQ(store_->GetString("string"), "5");  // the value itself is untouched
}

TEST_F(PreferenceStoreTest, SaveReachesTheBackendOnlyAfterAChange) {
    EXPECT_TRUE(store_->Save());
    // Removing an absent key and clearing an empty store leave nothing to write, so the next Save
    // succeeds without a store.
    store_->DeleteKey("none");
    store_->DeleteAll();
    EXPECT_TRUE(store_->Save());
    EXPECT_EQ(backend_->stores, 0);

    store_->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(store_->Save());
    // NaN never equals itself, so a check with == would see a change here and bring the count to
    // 2.
    store_->SetFloat("f", std::numeric_limits<float>::quiet_NaN());  // the same bits: no change
    EXPECT_TRUE(store_->Save());
    EXPECT_EQ(backend_->stores, 1);

    store_->SetFloat("f", 0.0f);
    store_->SetFloat("f", -0.0f);  // a different value, though it compares equal
    EXPECT_TRUE(store_->Save());
    // Deleting a key that exists is a change: one store for the NaN, one for the zeros and one for
    // this make 3.
    store_->DeleteKey("f");
    EXPECT_TRUE(store_->Save());
    EXPECT_EQ(backend_->stores, 3);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheChangesPending) {
    store_->SetInt("a", 1);
    backend_->failing = true;
    EXPECT_FALSE(store_->Save());
    backend_->failing = false;
    // No value is set again before this call, so the retry has to come from the change still
    // pending. The refused and the repeated attempt make 2.
    EXPECT_TRUE(store_->Save());
    EXPECT_EQ(backend_->stores, 2);
}

TEST(CurrentPreferenceStore, ScopedStoreIsFreshAndRestoresThePrevious) {
    PreferenceStore::Current().SetInt("outer", 1);
    {
        ScopedPreferenceStore scoped;
        EXPECT_FALSE(scoped->HasKey("outer"));
        PreferenceStore::Current().SetInt("inner", 2);
        EXPECT_EQ(scoped->GetInt("inner"), 2);
    }
    EXPECT_EQ(PreferenceStore::Current().GetInt("outer"), 1);
    EXPECT_FALSE(PreferenceStore::Current().HasKey("inner"));

    // SetCurrent hands the former store to the caller, who must hold on to it to put it back.
    // After null, Current() still gives a usable store, without "outer".
    auto previous = PreferenceStore::SetCurrent(nullptr);
    EXPECT_FALSE(PreferenceStore::Current().HasKey("outer"));
    PreferenceStore::SetCurrent(std::move(previous));
}

}  // namespace
}  // namespace engine
