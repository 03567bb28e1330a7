/*
 * Feeds whole, broken and cut-off JSON to ParseSalvaging and checks both halves of its result: the
 * tree that survived and the list of damage. Shown flattens the tree to compact text so that a
 * case can state it as a plain string. Damage lines are reduced to their JSON pointers before
 * comparison, which leaves the wording of the reasons free to change.
 */
#include "engine/files/json_salvage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The salvaged value with every discarded piece shown as "<discarded>".
std::string Shown(const nlohmann::ordered_json& value) {
    if (value.is_discarded()) return "<discarded>";
    if (value.is_object()) {
        std::string text = "{";
        // More than one character in text means a member already follows the opening brace, so a
        // comma is due. ordered_json keeps the members in document order, which the expected
        // strings rely on.
        for (const auto& [key, member] : value.items())
            text += (text.size() > 1 ? "," : "") + ("\"" + key + "\":" + Shown(member));
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const auto& element : value) text += (text.size() > 1 ? "," : "") + Shown(element);
        return text + "]";
    }
    return value.dump();
}

struct SalvageCase {
    const char* what;
    std::string text;
    std::string value;
    std::vector<std::string> damaged;  // the pointers named, in order
};

// Pointers count elements from 0, so "/e/1/k" is key k of the second element, whose object stays
// behind as {}. In a pointer "~" is written "~0" and "/" is written "~1", which turns the key a/b~
// into a~1b~0. The empty pointer names the whole document, used where the damage belongs to no
// single member.
const std::vector<SalvageCase> kCases = {
    {"whole", R"({"a": [1, {"b": "x"}]})", R"({"a":[1,{"b":"x"}]})", {}},
    {"a number past double range in one element",
     R"({"v": 1, "e": [{"k": 1}, {"k": 1e999}, {"k": 3}]})",
     R"({"v":1,"e":[{"k":1},{},{"k":3}]})",
     {"/e/1/k"}},
    {"cut inside the third element",
     R"({"v": 1, "e": [{"k": 1}, {"k": 2}, {"k": "thr)",
     R"({"v":1,"e":[{"k":1},{"k":2},{}]})",
     {"/e/2/k"}},
    {"cut after a number, which may have lost digits", R"({"best": 12, "other": 123)", R"({"best":12})", {"/other"}},
    {"cut between members", R"({"a": 1, )", R"({"a":1})", {""}},
    {"a stray byte between elements", R"([1, 2 # 3])", "[1,2]", {""}},
    {"a bad escape in a key's value", R"({"a": "\q", "b": true})", R"({"b":true})", {"/a"}},
    {"a key with a slash", R"({"a/b~": 1e999})", "{}", {"/a~1b~0"}},
    {"bytes after the document", R"({"a": 1} tail)", R"({"a":1})", {""}},
    {"nothing", "", "<discarded>", {""}},
};

TEST(JsonSalvage, KeepsEveryPieceThatCanBeReadAndNamesTheOthers) {
    for (const SalvageCase& salvage : kCases) {
        SCOPED_TRACE(salvage.what);
        const SalvagedJson result = ParseSalvaging(salvage.text);
        EXPECT_EQ(Shown(result.value), salvage.value);
        std::vector<std::string> damaged;
        // Keeps the part before the first ": ". A line for the whole document starts with that
        // separator, so its pointer comes out as an empty string.
        for (const std::string& line : result.damage) damaged.push_back(line.substr(0, line.find(": ")));
        EXPECT_EQ(damaged, salvage.damaged);
    }
}

}  // namespace
}  // namespace engine
