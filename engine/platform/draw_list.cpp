#include "engine/platform/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Rounding, filtering and the renderer's own pixel rules may reach a pixel past the exact shape.
constexpr int kBoundsMargin = 2;
// How far ahead in the previous frame a call is looked for: calls that came or went in between
// are changes, and further reordering counts as change too.
constexpr std::size_t kLookAhead = 48;
constexpr std::size_t kMaxAreas = 24;

// Eight bytes a step: a frame's vertices are hashed every frame.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

SDL_Rect Enclosing(float minX, float minY, float maxX, float maxY) {
    const int x0 = static_cast<int>(std::floor(minX)) - kBoundsMargin;
    const int y0 = static_cast<int>(std::floor(minY)) - kBoundsMargin;
    const int x1 = static_cast<int>(std::ceil(maxX)) + kBoundsMargin;
    const int y1 = static_cast<int>(std::ceil(maxY)) + kBoundsMargin;
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect CopyBounds(const DrawCall& call) {
    const SDL_FRect& a = call.area;
    if (call.degrees == 0.0f) return Enclosing(a.x, a.y, a.x + a.w, a.y + a.h);
    // A turn about the centre stays inside the circle through the corners.
    const float radius = 0.5f * std::hypot(a.w, a.h);
    const float cx = a.x + 0.5f * a.w;
    const float cy = a.y + 0.5f * a.h;
    return Enclosing(cx - radius, cy - radius, cx + radius, cy + radius);
}

SDL_Rect TriangleBounds(const SDL_Vertex* vertices, std::uint32_t count) {
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (std::uint32_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    return Enclosing(minX, minY, maxX, maxY);
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    if (!SDL_IntersectRect(&a, &b, &result)) return {};
    return result;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    SDL_UnionRect(&a, &b, &result);
    return result;
}

}  // namespace

void DrawList::Begin(int width, int height) {
    Clear();
    width_ = width;
    height_ = height;
}

void DrawList::Clear() {
    calls_.clear();
    vertices_.clear();
}

void DrawList::Add(DrawCall call, const SDL_Vertex* vertices, std::uint32_t count) {
    call.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    call.vertexCount = count;
    call.rectangles = call.kind == DrawCall::Kind::Triangles && count > 6 && AreRectangles(vertices, count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    const SDL_Rect screen{0, 0, width_, height_};
    switch (call.kind) {
        case DrawCall::Kind::Clear: call.bounds = screen; break;  // a clear ignores the clip
        case DrawCall::Kind::Fill: call.bounds = Enclosing(call.area.x, call.area.y, call.area.x + call.area.w, call.area.y + call.area.h); break;
        case DrawCall::Kind::Triangles: call.bounds = count ? TriangleBounds(vertices, count) : SDL_Rect{}; break;
        case DrawCall::Kind::Copy: call.bounds = CopyBounds(call); break;
    }
    call.bounds = Intersection(call.bounds, screen);
    if (call.clipped && call.kind != DrawCall::Kind::Clear) call.bounds = Intersection(call.bounds, call.clip);

    std::uint64_t hash = 14695981039346656037ull;
    hash = Mix(hash, &call.kind, sizeof call.kind);
    hash = Mix(hash, &call.clipped, sizeof call.clipped);
    if (call.clipped) hash = Mix(hash, &call.clip, sizeof call.clip);
    hash = Mix(hash, &call.color, sizeof call.color);
    hash = Mix(hash, &call.area, sizeof call.area);
    hash = Mix(hash, &call.degrees, sizeof call.degrees);
    hash = Mix(hash, &call.source, sizeof call.source);
    hash = Mix(hash, vertices, sizeof(SDL_Vertex) * count);
    call.hash = hash;
    calls_.push_back(call);
}

bool DrawList::Same(const DrawCall& a, const DrawList& other, const DrawCall& b) const {
    if (a.hash != b.hash || a.kind != b.kind || a.clipped != b.clipped || a.source != b.source ||
        a.vertexCount != b.vertexCount || a.degrees != b.degrees) {
        return false;
    }
    if (a.clipped && !SDL_RectEquals(&a.clip, &b.clip)) return false;
    if (std::memcmp(&a.color, &b.color, sizeof a.color) != 0 || std::memcmp(&a.area, &b.area, sizeof a.area) != 0) {
        return false;
    }
    // A call without vertices has no vertex storage to compare (memcmp may not be given null).
    return a.vertexCount == 0 || std::memcmp(Vertices(a), other.Vertices(b), sizeof(SDL_Vertex) * a.vertexCount) == 0;
}

void DrawList::ChangedAreas(const DrawList& previous, std::vector<SDL_Rect>& areas) const {
    areas.clear();
    if (previous.width_ != width_ || previous.height_ != height_) {
        AddArea(areas, {0, 0, width_, height_});
        return;
    }
    // Calls matched in order; the others are changes, where they are now and where they were.
    const std::vector<DrawCall>& before = previous.calls_;
    std::size_t next = 0;
    for (const DrawCall& call : calls_) {
        const std::size_t end = std::min(before.size(), next + kLookAhead);
        std::size_t found = end;
        for (std::size_t i = next; i < end; ++i) {
            if (Same(call, previous, before[i])) {
                found = i;
                break;
            }
        }
        if (found == end) {
            AddChange(call, areas);
            continue;
        }
        for (std::size_t i = next; i < found; ++i) previous.AddChange(before[i], areas);
        next = found + 1;
    }
    for (std::size_t i = next; i < before.size(); ++i) previous.AddChange(before[i], areas);
    JoinAreasOverTurnedCopies(areas);
}

void DrawList::JoinAreasOverTurnedCopies(std::vector<SDL_Rect>& areas) const {
    // Where the renderer turns a copy (SDL turns the whole picture each time it is drawn, however
    // little of it an area holds), the areas over one are joined, so that it is turned once.
    for (const DrawCall& call : calls_) {
        if (call.kind != DrawCall::Kind::Copy || call.degrees == 0.0f) continue;
        SDL_Rect joined{};
        int over = 0;
        for (std::size_t i = 0; i < areas.size();) {
            if (!SDL_HasIntersection(&areas[i], &call.bounds)) {
                ++i;
                continue;
            }
            joined = over++ ? Union(joined, areas[i]) : areas[i];
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (over) AddArea(areas, joined);
    }
}

void DrawList::AddChange(const DrawCall& call, std::vector<SDL_Rect>& areas) const {
    // A mesh (particles, a trail) may spread over the screen in small pieces: only the pixels
    // under its triangles can change, wherever it is drawn in the same order or not.
    if (call.kind != DrawCall::Kind::Triangles) {
        AddArea(areas, call.bounds);
        return;
    }
    const SDL_Vertex* vertices = Vertices(call);
    for (std::uint32_t i = 0; i + 2 < call.vertexCount; i += 3) {
        SDL_Rect piece = TriangleBounds(vertices + i, 3);
        if (call.clipped) piece = Intersection(piece, call.clip);
        AddArea(areas, Intersection(piece, {0, 0, width_, height_}));
    }
}

bool AreRectangles(const SDL_Vertex* vertices, std::uint32_t count) {
    if (count == 0 || count % 6 != 0) return false;
    auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    auto sameColor = [](const SDL_Color& a, const SDL_Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (std::uint32_t i = 0; i < count; i += 6) {
        const SDL_Vertex* q = vertices + i;
        if (!same(q[0], q[3]) || !same(q[2], q[4])) return false;
        const SDL_FPoint a = q[0].position, b = q[1].position, c = q[2].position, d = q[5].position;
        const bool upright = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
        if (!upright || a.x == b.x || b.y == c.y) return false;
        if (!sameColor(q[0].color, q[1].color) || !sameColor(q[0].color, q[2].color) || !sameColor(q[0].color, q[5].color)) {
            return false;
        }
    }
    return true;
}

void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (area.w <= 0 || area.h <= 0) return;
    // Join every area it overlaps, again with the grown one until none overlaps.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (SDL_HasIntersection(&areas[i], &area)) {
                area = Union(areas[i], area);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
    }
    if (areas.size() < kMaxAreas) {
        areas.push_back(area);
        return;
    }
    std::size_t best = 0;
    long long bestGrowth = -1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const long long growth = Area(Union(areas[i], area)) - Area(areas[i]);
        if (bestGrowth < 0 || growth < bestGrowth) best = i, bestGrowth = growth;
    }
    const SDL_Rect grown = Union(areas[best], area);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best));
    AddArea(areas, grown);
}

}  // namespace engine
