/*
 * Two in-memory game services that write each request to their journal and answer lookups from
 * maps filled through their setters. Requests change nothing stored and fire no signal, so a test
 * sets records or progress first, runs the game code, then reads the journal and fires the result
 * itself.
 */
#pragma once
// The two phone game services for tests and the phone platforms' runs: every call noted,
// stored records settable, results fired by the test.

#include <map>

#include "engine/native/games_services.h"
#include "engine/native/recording/recording_journal.h"

namespace engine::native {

class RecordingAndroidGamesService final : public IAndroidGamesService, public RecordingJournal {
public:
    // Game and test share this one signal: the game subscribes through the reference, and the test
    // fires through it.
    engine::Signal<bool>& OnConnectionResult() override { return onConnectionResult_; }
    void Connect() override { Note("Connect"); }
    void LoadAchievements() override { Note("LoadAchievements"); }
    // The lookup is noted even when nothing is found; an id without a record gives nullopt.
    std::optional<AchievementRecord> GetAchievement(const std::string& id) const override {
        Note("GetAchievement", id);
        auto it = records_.find(id);
        return it == records_.end() ? std::nullopt : std::optional(it->second);
    }
    void ShowLeaderboards() override { Note("ShowLeaderboards"); }
    void ShowAchievements() override { Note("ShowAchievements"); }
    void SubmitScore(const std::string& id, std::int64_t value, const std::string& tag) override {
        Note("SubmitScore", id, value, tag);
    }
    // The stored record stays as it was, so a later GetAchievement shows an unlock only after
    // SetRecord.
    void UnlockAchievement(const std::string& id) override { Note("UnlockAchievement", id); }
    void ResetAchievements() override { Note("ResetAchievements"); }

    // Filed under the record's own id; a second record with that id replaces the first.
    void SetRecord(AchievementRecord record) { records_[record.id] = record; }

private:
    engine::Signal<bool> onConnectionResult_;
    std::map<std::string, AchievementRecord> records_;
};

class RecordingIosGameService final : public IIosGameService, public RecordingJournal {
public:
    engine::Signal<bool>& OnAuthFinished() override { return onAuthFinished_; }
    void Init() override { Note("Init"); }
    float AchievementProgress(const std::string& id) const override {
        Note("AchievementProgress", id);
        auto it = progress_.find(id);
        // An id that was never set reads as zero progress.
        return it == progress_.end() ? 0.0f : it->second;
    }
    void ShowLeaderboards() override { Note("ShowLeaderboards"); }
    void ShowAchievements() override { Note("ShowAchievements"); }
    void ReportScore(std::int64_t value, const std::string& id, std::int64_t context) override {
        Note("ReportScore", value, id, context);
    }
    void SubmitAchievement(float percent, const std::string& id, bool banner) override {
        // The flag is journaled as a word: 50 percent for "first" with a banner gives
        // "SubmitAchievement(50, first, banner)".
        Note("SubmitAchievement", percent, id, banner ? "banner" : "no banner");
    }
    void ResetAchievements() override { Note("ResetAchievements"); }

    void SetProgress(const std::string& id, float percent) { progress_[id] = percent; }

private:
    engine::Signal<bool> onAuthFinished_;
    std::map<std::string, float> progress_;
};

}  // namespace engine::native
