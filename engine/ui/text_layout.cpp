/*
 * Breaks styled runs into lines and turns the lines' pieces into positioned segments. SplitWords
 * cuts each run into words, BreakLines packs them greedily into lines by measured width, and
 * LayoutText places the lines from the top down according to the anchor. Neighbouring words of
 * equal style are joined again within a line, so they are measured and emitted as one string.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Piece {
    std::string text;
    TextStyle style;
};

struct Line {
    std::vector<Piece> pieces;
    float height = 0.0f;
};

// Splits a run into words, each keeping its trailing blanks, and line breaks (empty pieces
// marked by `breakAfter`).
void SplitWords(const TextRun& run, std::vector<Piece>& words, std::vector<bool>& breakAfter) {
    std::string word;
    // Both lists grow together, so one index serves both. A break is stored even without text,
    // which is how "\n\n" keeps its blank line.
    auto flush = [&](bool lineBreak) {
        if (!word.empty() || lineBreak) {
            words.push_back({word, run.style});
            breakAfter.push_back(lineBreak);
        }
        word.clear();
    };
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        const char c = run.text[i];
        if (c == '\n') {
            flush(true);
            continue;
        }
        // A word ends where a non-blank follows a blank: "a  b" becomes "a  " and "b".
        if (c != ' ' && !word.empty() && word.back() == ' ') flush(false);
        word.push_back(c);
    }
    flush(false);
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void AddPiece(Line& line, const Piece& piece) {
    if (!line.pieces.empty() && line.pieces.back().style == piece.style) line.pieces.back().text += piece.text;
    else line.pieces.push_back(piece);
}

float LineWidth(const Line& line, const TextMeasure& measure) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.pieces.size(); ++i) {
        const bool last = i + 1 == line.pieces.size();
        // Blanks at the end of the line do not count, so the one after the last word neither
        // forces a wrap nor shifts centred or right-aligned text.
        width += measure.size(last ? TrimEnd(line.pieces[i].text) : line.pieces[i].text, line.pieces[i].style).x;
    }
    return width;
}

std::vector<Line> BreakLines(const std::vector<TextRun>& runs, float width, bool wrap, const TextMeasure& measure) {
    std::vector<Piece> words;
    std::vector<bool> breakAfter;
    for (const TextRun& run : runs) SplitWords(run, words, breakAfter);
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        Line& line = lines.back();
        if (!words[i].text.empty()) {
            Line candidate = line;
            AddPiece(candidate, words[i]);
            // A line that is still empty takes its word whatever the width, so an overlong word
            // overflows instead of leaving an empty line above it.
            if (wrap && !line.pieces.empty() && LineWidth(candidate, measure) > width) {
                lines.push_back({});
                AddPiece(lines.back(), words[i]);
            } else {
                line = std::move(candidate);
            }
        }
        // Read through lines.back() again, since the push_back above may have moved the lines and
        // left `line` dangling.
        lines.back().height = std::max(lines.back().height, measure.lineHeight(words[i].style));
        if (breakAfter[i]) {
            lines.emplace_back();
            // Gives the new line the height of the break's style, so it takes up room even if no
            // text follows.
            lines.back().height = measure.lineHeight(words[i].style);
        }
    }
    return lines;
}

}  // namespace

std::vector<TextSegment> LayoutText(const std::vector<TextRun>& runs, Rect area, TextAnchor anchor, bool wrap,
                                    const TextMeasure& measure) {
    std::vector<Line> lines = BreakLines(runs, area.width, wrap, measure);
    float total = 0.0f;
    for (const Line& line : lines) total += line.height;
    // The enum runs row by row, three to a row: MiddleRight is 5, so column 2 and row 1.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    // The middle row halves the spare height: 60 of text in an area 100 high starts 20 below the
    // top. Text taller than the area sticks out equally at both ends.
    float top = row == 0 ? area.YMax() : row == 1 ? area.YMax() - (area.height - total) * 0.5f : area.YMin() + total;

    std::vector<TextSegment> segments;
    for (const Line& line : lines) {
        const float lineWidth = LineWidth(line, measure);
        float x = column == 0 ? area.XMin() : column == 1 ? area.XMin() + (area.width - lineWidth) * 0.5f : area.XMax() - lineWidth;
        for (std::size_t i = 0; i < line.pieces.size(); ++i) {
            const Piece& piece = line.pieces[i];
            const std::string text = i + 1 == line.pieces.size() ? TrimEnd(piece.text) : piece.text;
            const Vector2 size = measure.size(text, piece.style);
            // Pieces of a line stand on a common bottom; whole pixels keep glyphs sharp.
            if (!text.empty()) {
                segments.push_back({text, piece.style, {std::round(x), std::round(top - (line.height - size.y))}, size});
            }
            // Advances by the unrounded position, so rounding does not add up along the line.
            x += size.x;
        }
        top -= line.height;
    }
    return segments;
}

}  // namespace engine
