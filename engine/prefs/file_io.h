#pragma once
// Whole-file reads and durable writes on POSIX, reporting failures as error codes.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Reads all of `file` into `bytes`; a missing file gives std::errc::no_such_file_or_directory.
std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes);

// Creates `file` holding `bytes` and flushes it to the disk; fails with std::errc::file_exists
// rather than replace anything.
std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

// Replaces `file` with `bytes` all or nothing: a temporary file beside it is written and
// flushed, renamed over `file`, and the folder is flushed. On failure `file` keeps its old
// contents and the temporary file is removed; only a failed flush of the folder is reported
// after the new contents are in place (they may then not survive a power loss).
std::error_code ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
