#pragma once
// The score achievements: the steps a run's score has earned, each awarded (submitted with
// progress 100) only while the service does not report it completed. A step past the first
// needs its predecessor reported completed, so one check can award a step and the next one
// only when the service already knew of the predecessor.

#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "game/scripts/Data/game_settings_data.h"

namespace MX::Scripts::UI {

void AwardScoreAchievements(float score, const Data::GameSettingsData& keys,
                            const QV::Modules::GameCenter::IGameCenterData& data,
                            QV::Modules::GameCenter::IGameCenterCommand& command);

}  // namespace MX::Scripts::UI
