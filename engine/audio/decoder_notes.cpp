/*
 * Points the stderr descriptor at a memory file while a decoder runs, then replays what was
 * written there without the decoder's lines. The constructor takes the process-wide turn, flushes
 * and redirects; the destructor puts stderr back first and filters afterwards. Between the two,
 * saved_ tells whether a redirection is in force: -1 leaves the destructor nothing to undo.
 */
#include "engine/audio/decoder_notes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {
namespace {

std::mutex& Turn() {
    static std::mutex turn;
    return turn;
}

// The MP3 decoder's notes: "Note: Illegal Audio-MPEG-Header ...", "[src/libmpg123/layer3.c:...] error: ...".
bool IsDecoderNote(std::string_view line) {
    return line.starts_with("Note: ") || line.find("libmpg123") != std::string_view::npos;
}

// write may take only part of the bytes, so the remainder is tried again; an error drops what is
// left.
void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

DecoderNotesMuted::DecoderNotesMuted() : turn_(Turn()) {
    // Text still buffered by stdio belongs to the real stderr, so it has to leave before the
    // descriptor changes.
    std::fflush(stderr);
    scratch_ = ::memfd_create("zarvo-decoder-notes", MFD_CLOEXEC);
    saved_ = scratch_ < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || ::dup2(scratch_, STDERR_FILENO) < 0) {
        // Not muted, then: the notes show, nothing is lost.
        if (saved_ >= 0) ::close(saved_);
        if (scratch_ >= 0) ::close(scratch_);
        saved_ = scratch_ = -1;
    }
}

DecoderNotesMuted::~DecoderNotesMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::string written;
    char buffer[4096];
    ::lseek(scratch_, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(scratch_, buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(got));
    ::close(scratch_);
    std::string_view rest = written;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // The newline stays with its line: "a\nb" gives "a\n", then "b".
        const std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        if (!IsDecoderNote(line)) WriteAll(STDERR_FILENO, line);
        rest.remove_prefix(line.size());
    }
}

}  // namespace engine
