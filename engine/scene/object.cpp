/*
 * Numbers objects from 1 upward with an atomic counter, so objects constructed on different
 * threads get distinct ids.
 */
#include "engine/scene/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)) {}

}  // namespace engine
