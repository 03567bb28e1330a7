/*
 * Builds, splits and compares keys whose identity is the joined name. The list of parts is a cache
 * beside it that equality, hash and text ignore, and const methods may rewrite it.
 */
#include "QV.Core/Types/qv_type_base.h"

#include <algorithm>
#include <ostream>
#include <typeinfo>

namespace QV::Core {
namespace {

// Splits at every "/", keeping empty pieces; an empty name gives no pieces.
std::vector<std::string> SplitName(const std::string& name) {
    std::vector<std::string> pieces;
    if (name.empty()) return pieces;
    std::size_t start = 0;
    for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', start)) {
        pieces.push_back(name.substr(start, slash - start));
        start = slash + 1;
    }
    // The tail is pushed even when empty: "a/" gives "a" and "", "a//b" gives "a", "" and "b".
    pieces.push_back(name.substr(start));
    return pieces;
}

}  // namespace

QVTypeBase::QVTypeBase(std::vector<std::string> parts) {
    // Dropping empty parts first moves later ones down a layer: ("", "x") becomes "x", found at
    // layer 0.
    std::erase_if(parts, [](const std::string& part) { return part.empty(); });
    for (const std::string& part : parts) {
        if (!name_.empty()) name_ += '/';
        name_ += part;
    }
    names_ = std::move(parts);
}

const std::vector<std::string>& QVTypeBase::Names() const {
    if (names_.empty()) names_ = SplitName(name_);
    return names_;
}

std::string QVTypeBase::GetLayerId(int layer) const {
    if (IsNone()) return {};
    // Splits again even when parts are cached, because a part may hold "/": from ("a/b", "c"),
    // layer 1 is "b", though the cache held "c" there.
    names_ = SplitName(name_);
    const auto index = static_cast<std::size_t>(std::max(layer, 0));
    return index < names_.size() ? names_[index] : std::string();
}

void QVTypeBase::Reset() {
    name_.clear();
    names_.clear();
}

bool QVTypeBase::Equals(const QVTypeBase& other) const {
    if (this == &other) return true;
    if (typeid(*this) != typeid(other)) return false;
    return name_ == other.name_;
}

// Depends on the name alone, so keys that operator== calls equal hash alike whatever their class.
std::size_t QVTypeBase::HashCode() const { return IsNone() ? 0 : std::hash<std::string>{}(name_); }

std::string QVTypeBase::ToString() const { return IsNone() ? "[None]" : "[" + name_ + "]"; }

std::ostream& operator<<(std::ostream& out, const QVTypeBase& key) { return out << key.ToString(); }

}  // namespace QV::Core
