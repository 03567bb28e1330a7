#pragma once
// Whole-file reads and durable writes on POSIX, reporting failures as error codes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Reads all of `file` into `bytes` when it is a regular file of at most maxBytes (see
// OpenRegularFile); a missing file gives std::errc::no_such_file_or_directory, one that is not a
// regular file or grows past maxBytes while read gives a FileRefusal.
std::error_code ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::uintmax_t maxBytes);

// Creates `file` holding `bytes` and flushes it to the disk; fails with std::errc::file_exists
// rather than replace anything.
std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

// Replaces `file` with `bytes` all or nothing: a temporary file beside it is written and
// flushed, renamed over `file`, and the folder is flushed. On failure `file` keeps its old
// contents and the temporary file is removed; only a failed flush of the folder is reported
// after the new contents are in place (they may then not survive a power loss).
std::error_code ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that interrupted ReplaceFileAtomically calls on `file` left beside it;
// the number removed. Only for a folder no other writer uses at the same time (see FolderLock).
int RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine
