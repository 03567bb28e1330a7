#pragma once
// QVTypeBase: a designer-named key whose identity is a path of names, "group/item".
// Keys are values; a key with an empty name is none. Every framework key class derives from it
// only to fix the number and meaning of its parts.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QV::Core {

class QVTypeBase {
public:
    virtual ~QVTypeBase() = default;

    // The non-empty parts joined with "/", as stored; empty for a none key.
    const std::string& Name() const { return name_; }
    // The cached parts; when the cache is empty the name is split at "/" and cached.
    const std::vector<std::string>& Names() const;
    // The piece at `layer` of the name split at "/" (0 is the group, 1 the item; negative counts as 0);
    // empty for a none key or a missing piece. Re-caches the split pieces as the parts.
    std::string GetLayerId(int layer) const;

    bool IsNone() const { return name_.empty(); }
    // Makes the key none: empty name, no parts.
    void Reset();

    // True for the same object; false for another key class (a menu never equals a pop-up);
    // otherwise the ordinal comparison of the names.
    bool Equals(const QVTypeBase& other) const;
    // 0 for a none key, otherwise the hash of the name.
    std::size_t HashCode() const;
    // "[None]" for a none key, otherwise "[group/item]".
    std::string ToString() const;

    // By ordinal name only, whatever the key classes.
    friend bool operator==(const QVTypeBase& a, const QVTypeBase& b) { return a.name_ == b.name_; }

    // JSON form {"name": ..., "names": [...]}, written back exactly as read. Missing members read as
    // empty; members of the wrong type raise nlohmann's type_error.
    template <typename Json>
    friend void to_json(Json& json, const QVTypeBase& key) {
        json = Json::object();
        json["name"] = key.name_;
        json["names"] = key.names_;
    }
    template <typename Json>
    friend void from_json(const Json& json, QVTypeBase& key) {
        key.name_ = json.contains("name") ? json.at("name").template get<std::string>() : std::string();
        key.names_ = json.contains("names") ? json.at("names").template get<std::vector<std::string>>()
                                            : std::vector<std::string>();
    }

protected:
    QVTypeBase() = default;
    // Keeps the non-empty parts in order; a part holding "/" stays whole in the cache.
    explicit QVTypeBase(std::vector<std::string> parts);
    QVTypeBase(const QVTypeBase&) = default;
    QVTypeBase(QVTypeBase&&) noexcept = default;
    QVTypeBase& operator=(const QVTypeBase&) = default;
    QVTypeBase& operator=(QVTypeBase&&) noexcept = default;

private:
    std::string name_;
    mutable std::vector<std::string> names_;
};

std::ostream& operator<<(std::ostream& out, const QVTypeBase& key);

// Base of the key classes with a fixed number of parts, e.g. QVEvent(group, event).
template <std::size_t PartCount>
class QVPartsKey : public QVTypeBase {
public:
    QVPartsKey() = default;  // the none key
    template <typename... Parts>
        requires(sizeof...(Parts) == PartCount && (std::constructible_from<std::string, Parts> && ...))
    explicit QVPartsKey(Parts&&... parts) : QVTypeBase({std::string(std::forward<Parts>(parts))...}) {}
};

}  // namespace QV::Core

// Keys of one class serve as unordered_map keys.
template <typename Key>
    requires std::derived_from<Key, QV::Core::QVTypeBase>
struct std::hash<Key> {
    std::size_t operator()(const Key& key) const { return key.HashCode(); }
};
