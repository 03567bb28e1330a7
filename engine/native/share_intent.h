#pragma once
// The phone's share sheet, and opening store and web links.

#include <string>

#include "engine/platform/bitmap.h"

namespace engine::native {

class IShareIntent {
public:
    virtual ~IShareIntent() = default;
    // Offers the picture with a subject and a message to any application that takes it.
    virtual void ShareImage(const std::string& subject, const std::string& message, const Bitmap& picture) = 0;
    // Opens a store or web page; false when the link is refused or cannot be opened.
    virtual bool OpenLink(const std::string& url) = 0;
};

}  // namespace engine::native
