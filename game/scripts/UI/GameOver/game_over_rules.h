#pragma once
// The game-over screen's rules, apart from the screen: what the result labels read, which games
// ask for a rating, the games-played achievements and the leaderboard value of a new best.

#include <cstdint>
#include <string>

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/MusicMode/track_container.h"

namespace MX::Scripts::UI {

struct GameOverResult {
    // The endless look (score header, endless images) rather than the track header.
    bool endlessLook = true;
    std::string currentScore;
    std::string bestScore;
    // An endless game counts towards the games played, the rating prompt and its achievements.
    bool countsAsGame = true;
};

// Music mode with a current track (not a cleared, empty record) shows the track's title and the progress ("42.5%"); music
// mode without one (cleared, or its load failed) shows the endless look with the scores but
// counts no game. Endless shows the run's score and the best score with one decimal.
struct RunScores {
    float score = 0.0f;
    float bestScore = 0.0f;
    float musicModeScore = 0.0f;  // percent of the track
};
GameOverResult ResultOf(Game::GameModeTypes mode, const RunScores& scores, const MusicMode::TrackPtr& track);

// The game over whose games-played count before it is `gamesBefore` asks for a rating: the
// 10th, 25th, 50th and 100th counted game.
bool IsRatePromptGame(int gamesBefore);

// Awards (submits with progress 100 unless completed) every games-played step whose threshold
// `gamesPlayed` has reached and whose predecessor the service reports completed, first to last:
// a step missed while the service was away is earned at the next game over.
void AwardGamesPlayedAchievements(int gamesPlayed, const Data::GameSettingsData& keys,
                                  const QV::Modules::GameCenter::IGameCenterData& data,
                                  QV::Modules::GameCenter::IGameCenterCommand& command);

// The leaderboard keeps tenths: the best score x 10, rounded to the nearest integer (57.3 is
// 572.99... in float and posts 573); a negative or non-finite score posts 0.
std::int64_t LeaderboardValue(float bestScore);

// "<term> <best>" with the best score in the general number format ("Best 57.3", "Best 12").
std::string BestLine(const std::string& bestTerm, float bestScore);

}  // namespace MX::Scripts::UI
