#pragma once
// Keeps the decoder libraries' own notes (the MP3 decoder reports every damaged frame on stderr) from
// the player's terminal while a file decodes: the process's stderr goes to a scratch file for the
// lifetime of this object, and every other line written meanwhile (another thread's log) is passed on to
// the real stderr at the end. One at a time: a second one waits for the first.

#include <mutex>

namespace engine {

class DecoderNotesMuted {
public:
    DecoderNotesMuted();
    ~DecoderNotesMuted();
    DecoderNotesMuted(const DecoderNotesMuted&) = delete;
    DecoderNotesMuted& operator=(const DecoderNotesMuted&) = delete;

private:
    std::unique_lock<std::mutex> turn_;
    int scratch_ = -1;  // where stderr goes meanwhile
    int saved_ = -1;    // the real stderr
};

}  // namespace engine
