#pragma once

namespace zarvo {

// Registers every library's creatable types (designer data names them by full name).
void RegisterAllTypes();

}  // namespace zarvo
