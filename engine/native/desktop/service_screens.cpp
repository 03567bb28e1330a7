/*
 * Builds two overlays in code, a list of scores or achievements and a passing notice. Open and
 * Show each create a fresh root, attach their component to it and then destroy the other instances
 * of that type, so the newest one replaces what was there. From then on Update drives each screen:
 * the list waits for the back key, while the notice counts down and removes itself. Both end by
 * destroying their own root object.
 */
#include "engine/native/desktop/service_screens.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/time.h"
#include "engine/native/desktop/overlay_ui.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace engine::native {
namespace {

constexpr int kMaxRows = 12;
const Color kText{0.93f, 0.95f, 1.0f, 1.0f};
const Color kMuted{0.6f, 0.65f, 0.8f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.3f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

// Called once the new component exists, so the search finds that one too; `keep` spares it while
// the others go with their whole scene objects.
template <typename T>
void DestroyOthers(const T* keep) {
    for (T* other : World::Current().FindObjectsOfType<T>()) {
        if (other != keep) World::Current().Destroy(other->GetSceneObject());
    }
}

// A best score is kept in tenths of a second, and shown with its one decimal as the game shows it.
std::string TenthsText(long long tenths) {
    // The sign is taken off first because / and % on a negative number would put a minus in both
    // parts. So -57 gives "-5.7", and 120 gives "12.0".
    const long long size = tenths < 0 ? -tenths : tenths;
    // Appended, not prepended: GCC 12 warns falsely (-Wrestrict) on "-" + string at -O3.
    std::string text = tenths < 0 ? "-" : "";
    return text.append(std::to_string(size / 10)).append(".").append(std::to_string(size % 10));
}

// An achievement reads "Unlocked" (in the player's language) once whole, else its percent.
void ShowValue(Label& value, ServiceScreen screen, double stored) {
    if (screen == ServiceScreen::Leaderboards) {
        value.SetText(TenthsText(static_cast<long long>(stored)));
    } else if (stored >= 100.0) {
        Localized(value, "Services/Unlocked");
    } else {
        // Rounded down, so 99.9 reads "99%" and a full hundred is never shown before the
        // achievement is unlocked.
        value.SetText(std::to_string(static_cast<int>(std::floor(stored))) + "%");
    }
}

}  // namespace

// Turns separators into single spaces and capitalises the letter after them: "best__scores"
// becomes "Best Scores". A leading separator adds no space, because the title is still empty then.
std::string ServicesListScreen::TitleOf(const std::string& id) {
    std::string title;
    bool wordStart = true;
    for (char c : id) {
        if (c == '_' || c == '.' || c == '-') {
            if (!title.empty() && title.back() != ' ') title += ' ';
            wordStart = true;
            continue;
        }
        title += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return title;
}

ServicesListScreen& ServicesListScreen::Open(ServiceScreen screen, const ServiceRows& rows) {
    SceneObject& root = MakeOverlay(screen == ServiceScreen::Leaderboards ? "[LEADERBOARDS]" : "[ACHIEVEMENTS]");
    auto* self = root.AddComponent<ServicesListScreen>();
    DestroyOthers(self);
    Transform& shade =
        AddPanel(root.GetTransform(), "Shade", "", Color{0.02f, 0.03f, 0.07f, 0.85f}, kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f})
            .GetTransform();
    // Rows past kMaxRows are left out; the list does not scroll, and the panel's height depends on
    // this limit.
    const int shown = std::min<int>(static_cast<int>(rows.size()), kMaxRows);
    // Room for at least two rows is kept so that the empty message fits. None to two rows give 704
    // units, and twelve give 1624, still within the 1920 of the shade.
    const float height = 520.0f + 92.0f * static_cast<float>(std::max(shown, 2));
    Transform& panel = AddPanel(shade, "Panel", "", Color{0.11f, 0.13f, 0.24f, 1.0f}, kCentre, {0.0f, 0.0f}, {900.0f, height})
                           .GetTransform();
    AddPanel(panel, "Accent", "", kGold, Vector2{0.5f, 1.0f}, {0.0f, -4.0f}, {900.0f, 8.0f});
    const bool scores = screen == ServiceScreen::Leaderboards;
    Localized(AddText(panel, "Title", "", 80, kGold, Vector2{0.5f, 1.0f}, {0.0f, -110.0f}, {860.0f, 110.0f}),
              scores ? "Services/BestScores" : "Services/Achievements")
        .bold = true;
    if (rows.empty()) {
        Localized(AddText(panel, "Empty", "", 46, kMuted, kCentre, {0.0f, 40.0f}, {820.0f, 160.0f}),
                  scores ? "Services/NoScore" : "Services/NoAchievement");
    }
    for (int i = 0; i < shown; ++i) {
        // Measured down from the panel's top edge. The step of 92 must match the one in the height
        // above; with rows 84 high it leaves a gap of 8.
        const float y = -240.0f - 92.0f * static_cast<float>(i);
        const Color tint = i % 2 == 0 ? Color{1.0f, 1.0f, 1.0f, 0.05f} : Color{1.0f, 1.0f, 1.0f, 0.0f};
        Transform& row = AddPanel(panel, "Row", "", tint, Vector2{0.5f, 1.0f}, {0.0f, y}, {820.0f, 84.0f}).GetTransform();
        Label& name =
            AddText(row, "Name", TitleOf(rows[i].first), 42, kText, kCentre, {-150.0f, 0.0f}, {500.0f, 80.0f});
        name.alignment = TextAnchor::MiddleLeft;
        // Scores are always gold, while an achievement turns gold only at 100 percent, the same
        // limit at which ShowValue writes the unlocked text.
        Label& value = AddText(row, "Value", "", 42, rows[i].second >= 100.0 || scores ? kGold : kMuted, kCentre,
                               {260.0f, 0.0f}, {280.0f, 80.0f});
        value.alignment = TextAnchor::MiddleRight;
        ShowValue(value, screen, rows[i].second);
    }
    RectTransform& close = AddPanel(panel, "Close", "RoundedBox", Color{0.25f, 0.85f, 1.0f, 1.0f}, Vector2{0.5f, 0.0f},
                                    {0.0f, 120.0f}, {420.0f, 120.0f});
    Localized(AddText(close.GetTransform(), "Label", "", 54, Color{0.05f, 0.06f, 0.12f, 1.0f}, kCentre, {0.0f, 0.0f},
                      {400.0f, 110.0f}),
              "Services/Back")
        .bold = true;
    // Capturing the bare pointer relies on the button sitting under the same root as `self`, the
    // object that Close destroys.
    close.GetSceneObject().AddComponent<ClickAction>()->onClick = [self] { self->Close(); };
    return *self;
}

void ServicesListScreen::Update() {
    if (BackPressed()) Close();
}

void ServicesListScreen::Close() { World::Current().Destroy(GetSceneObject()); }

// A strip along the screen's bottom edge: below the game-over menu's buttons (a notice follows a
// tap on them), and over the banner, which it covers whole while it shows.
constexpr float kNoticeHeight = 130.0f;

ScreenNotice& ScreenNotice::Show(const std::string& text) {
    // One order above the list, so a notice shown while the list is open is drawn over it.
    SceneObject& root = MakeOverlay("[NOTICE]", kServiceOverlayOrder + 1);
    auto* self = root.AddComponent<ScreenNotice>();
    DestroyOthers(self);
    // Lets clicks through to whatever lies under the strip; Update also uses this group to fade
    // the box and its text together.
    root.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Anchored to the bottom edge and raised by half its height, 65 of 130 units, so the strip
    // sits flush with the edge.
    Transform& box = AddPanel(root.GetTransform(), "Box", "", Color{0.08f, 0.09f, 0.18f, 1.0f}, Vector2{0.5f, 0.0f},
                              {0.0f, kNoticeHeight / 2}, {1080.0f, kNoticeHeight})
                         .GetTransform();
    AddText(box, "Text", text, 36, kText, kCentre, {0.0f, 0.0f}, {1000.0f, kNoticeHeight - 10.0f});
    return *self;
}

void ScreenNotice::Update() {
    // Unscaled time keeps the countdown running even when the game's time scale is zero.
    remaining_ -= Time::UnscaledDeltaTime();
    // The clamp holds the notice fully opaque until the last half second, then fades it in a
    // straight line: 3.5 seconds left gives 7, cut to 1, and 0.25 left gives 0.5.
    if (auto* group = GetSceneObject().GetComponent<CanvasGroup>()) group->alpha = std::clamp(remaining_ / 0.5f, 0.0f, 1.0f);
    if (remaining_ <= 0.0f) World::Current().Destroy(GetSceneObject());
}

}  // namespace engine::native
