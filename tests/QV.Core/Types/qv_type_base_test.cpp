/*
 * Checks what the path-like key classes share: joining parts into a name, reading single layers,
 * comparing, hashing and JSON. Two pieces of state run through the tests, the joined name and the
 * cached pieces that Names() returns. The cache may differ from the split name until GetLayerId
 * replaces it. Comparing with == works across key classes, while Equals also demands the same
 * class.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "QV.Core/Types/qv_type_base.h"
#include "QV.Modules.Events/Types/qv_event.h"
#include "QV.Modules.GameCenter/Types/qv_achievement.h"
#include "QV.Modules.GameCenter/Types/qv_leaderboard.h"
#include "QV.Modules.Music/Types/qv_interactive_music.h"
#include "QV.Modules.Music/Types/qv_interactive_theme.h"
#include "QV.Modules.Music/Types/qv_music.h"
#include "QV.Modules.Music/Types/qv_playlist.h"
#include "QV.Modules.Notifications/Types/qv_notification.h"
#include "QV.Modules.Pools/Types/qv_pool.h"
#include "QV.Modules.Pools/Types/qv_prefab.h"
#include "QV.Modules.Scenes/Types/qv_scene.h"
#include "QV.Modules.Settings/Types/qv_setting.h"
#include "QV.Modules.Sharing/Types/qv_share.h"
#include "QV.Modules.Sounds/Types/qv_sound.h"
#include "QV.Modules.Sounds/Types/qv_sound_group.h"
#include "QV.Modules.UI/Types/qv_menu.h"
#include "QV.Modules.UI/Types/qv_pop_up.h"

namespace {

using QV::Modules::Events::QVEvent;
using QV::Modules::Scenes::QVScene;
using QV::Modules::Settings::QVSetting;
using QV::Modules::Sounds::QVSound;
using QV::Modules::UI::QVMenu;
using QV::Modules::UI::QVPopUp;
using Parts = std::vector<std::string>;

// An empty part is dropped together with its separator, so Game, an empty part and Start give
// "Game/Start" without a double slash. A part may contain a slash itself. No parts and only empty
// parts both give an empty name, and exactly then IsNone() holds.
TEST(QVTypeBase, NameJoinsTheNonEmptyParts) {
    const struct {
        Parts parts;
        std::string name;
    } cases[] = {
        {{"a", "b"}, "a/b"},
        {{"Game", "", "Start"}, "Game/Start"},
        {{"a/b", "c"}, "a/b/c"},
        {{"", ""}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const QVSetting key(c.parts);
        EXPECT_EQ(key.Name(), c.name);
        EXPECT_EQ(key.IsNone(), c.name.empty()) << c.name;
    }
}

// Each class is built separately because each has its own constructor. A class that swapped its
// arguments would show up here as "Coin/Pool".
TEST(QVTypeBase, EveryKeyClassTakesItsPartsInOrder) {
    namespace M = QV::Modules;
    const std::vector<std::pair<std::string, std::string>> keys = {
        {M::Pools::QVPrefab("Pool", "Coin").Name(), "Pool/Coin"},
        {M::Sounds::QVSound("Group", "Pop").Name(), "Group/Pop"},
        {M::Music::QVMusic("List", "Track").Name(), "List/Track"},
        {M::Music::QVInteractiveMusic("Theme", "Track").Name(), "Theme/Track"},
        {M::Pools::QVPool("Pool").Name(), "Pool"},
        {M::Sounds::QVSoundGroup("Group").Name(), "Group"},
        {M::Music::QVPlaylist("List").Name(), "List"},
        {M::Music::QVInteractiveTheme("Theme").Name(), "Theme"},
        {M::GameCenter::QVAchievement("First").Name(), "First"},
        {M::GameCenter::QVLeaderboard("Best").Name(), "Best"},
        {M::Sharing::QVShare("Shot").Name(), "Shot"},
        {M::Notifications::QVNotification("Gift").Name(), "Gift"},
    };
    for (const auto& [name, expected] : keys) EXPECT_EQ(name, expected);
    EXPECT_TRUE(M::Pools::QVPrefab().IsNone());
}

// Layer 0 is the group. A layer past the last gives an empty string instead of an error, and -3 is
// clamped to 0 and gives "a".
TEST(QVTypeBase, LayerIdsCountFromTheGroupAndClampNegativeLayers) {
    const QVEvent key("a", "b");
    EXPECT_EQ(key.GetLayerId(0), "a");
    EXPECT_EQ(key.GetLayerId(1), "b");
    EXPECT_EQ(key.GetLayerId(2), "");
    EXPECT_EQ(key.GetLayerId(-3), "a");
}

// Names() first returns the parts as passed, where index 1 is "c". GetLayerId works on the name
// split at each slash, a, b and c, so layer 1 is "b". The split pieces then replace the cache
// although the key is const, so what Names() returns depends on whether a layer was read before.
TEST(QVTypeBase, LayerIdSplitsInnerSlashesAndRecachesThePieces) {
    const QVEvent key("a/b", "c");
    EXPECT_EQ(key.Names(), (Parts{"a/b", "c"}));
    EXPECT_EQ(key.GetLayerId(1), "b");
    EXPECT_EQ(key.Names(), (Parts{"a", "b", "c"}));
}

TEST(QVTypeBase, NoneKeyPrintsNoneHashesToZeroAndHasNoLayers) {
    const QVMenu none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_EQ(none.ToString(), "[None]");
    EXPECT_EQ(none.HashCode(), 0u);
    // Clamping turns -1 into layer 0, which a none key lacks too, so negative layers also end in
    // an empty string.
    for (int layer : {-1, 0, 1, 5}) EXPECT_EQ(none.GetLayerId(layer), "");
    EXPECT_TRUE(none.Names().empty());
    EXPECT_EQ(QVEvent("Game", "Start").ToString(), "[Game/Start]");
}

// Comparison is case-sensitive and looks at the joined result: the empty middle part of the
// setting makes no difference. The menu and the scene named Main are equal under == but not under
// Equals, so code that mixes key classes has to pick the right one.
TEST(QVTypeBase, EqualityIsOrdinalAndEqualsAlsoNeedsTheSameClass) {
    EXPECT_NE(QVEvent("Game", "Start"), QVEvent("game", "start"));
    EXPECT_EQ(QVEvent("Game", "Start"), QVSetting({"Game", "", "Start"}));

    const QVMenu menu("Main");
    const QVScene scene("Main");
    EXPECT_TRUE(menu == scene);
    EXPECT_FALSE(menu.Equals(scene));
    EXPECT_FALSE(menu.Equals(QVPopUp("Main")));
    EXPECT_TRUE(menu.Equals(QVMenu("Main")));
    EXPECT_FALSE(menu.Equals(QVMenu("main")));
    EXPECT_TRUE(menu.Equals(menu));
}

// Reset has to clear the cached pieces along with the name; otherwise a none key would still
// report its old parts.
TEST(QVTypeBase, ResetMakesTheKeyNone) {
    QVSound key("Effects", "Pop");
    key.Reset();
    EXPECT_TRUE(key.IsNone());
    EXPECT_TRUE(key.Names().empty());
    EXPECT_EQ(key, QVSound());
}

// Three writes reach two entries, and the first ends at 1 + 10 = 11. The none key is a valid map
// key, and a key built from two empty strings finds it. This works only while equal keys have
// equal hashes.
TEST(QVTypeBase, KeysOfOneClassServeAsUnorderedMapKeys) {
    std::unordered_map<QVSound, int> volumes;
    volumes[QVSound("Effects", "Pop")] = 1;
    volumes[QVSound()] = 2;
    volumes[QVSound("Effects", "Pop")] += 10;
    EXPECT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes.at(QVSound("Effects", "Pop")), 11);
    EXPECT_EQ(volumes.at(QVSound("", "")), 2);
    EXPECT_EQ(volumes.count(QVSound("effects", "pop")), 0u);
}

TEST(QVTypeBaseJson, WritesNameThenNamesAndReadsBackExactly) {
    // ordered_json keeps members in insertion order, so comparing the dump as text also fixes the
    // order of the members.
    const nlohmann::ordered_json written = QVEvent("Game", "Start");
    EXPECT_EQ(written.dump(), R"({"name":"Game/Start","names":["Game","Start"]})");

    // Designer data is kept as stored, including a cache that is not the split name.
    const std::string stored = R"({"name":"a/b/c","names":["a/b","c"]})";
    const auto key = nlohmann::ordered_json::parse(stored).get<QVEvent>();
    // Reading must not split "a/b", or loading and saving untouched data would change it. The
    // pieces therefore stay two although the name has three layers.
    EXPECT_EQ(key.Name(), "a/b/c");
    EXPECT_EQ(key.Names(), (Parts{"a/b", "c"}));
    EXPECT_EQ(nlohmann::ordered_json(key).dump(), stored);

    EXPECT_EQ(nlohmann::ordered_json(QVMenu()).dump(), R"({"name":"","names":[]})");
}

// Without stored names the pieces come from splitting the name, and an empty object gives a none
// key. A number in place of the name is not converted but raises.
TEST(QVTypeBaseJson, MissingMembersReadAsEmptyAndWrongTypesRaise) {
    const auto nameOnly = nlohmann::json::parse(R"({"name":"Main/Menu"})").get<QVMenu>();
    EXPECT_EQ(nameOnly.Names(), (Parts{"Main", "Menu"}));
    EXPECT_TRUE(nlohmann::json::object().get<QVMenu>().IsNone());
    EXPECT_THROW(nlohmann::json::parse(R"({"name":5})").get<QVMenu>(), nlohmann::json::type_error);
}

}  // namespace
