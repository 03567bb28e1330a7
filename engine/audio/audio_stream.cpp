#include "engine/audio/audio_stream.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/audio/wav_header.h"
#include "engine/files/regular_file.h"

namespace engine {
namespace {

constexpr const char* kNotAudio = "not an audio file this game can read";
constexpr std::size_t kHeaderBytes = 64 * 1024;  // where a WAV's data chunk header is looked for

// Samples stored as they are (no compression): the decoder's length comes from the data's own size, so it
// is the truth and a file past a limit can be refused before it decodes.
bool Uncompressed(int format) {
    const int major = format & SF_FORMAT_TYPEMASK;
    const int subtype = format & SF_FORMAT_SUBMASK;
    const bool container = major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_AIFF ||
                           major == SF_FORMAT_W64 || major == SF_FORMAT_RF64 || major == SF_FORMAT_CAF ||
                           major == SF_FORMAT_AU;
    return container && subtype >= SF_FORMAT_PCM_S8 && subtype <= SF_FORMAT_DOUBLE;
}

std::string TooLong() {
    return "longer than " + std::to_string(kLongestSongMinutes) + " minutes, the longest song this game plays";
}

// libsndfile's virtual file over bytes in memory.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;

    static sf_count_t Length(void* self) {
        return static_cast<sf_count_t>(static_cast<MemoryFile*>(self)->bytes.size());
    }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        const sf_count_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? Length(self) : 0;
        if (offset < -base || offset > Length(self) - base) return -1;
        file.at = base + offset;
        return file.at;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        const sf_count_t got = std::clamp<sf_count_t>(count, 0, Length(self) - file.at);
        std::memcpy(out, file.bytes.data() + file.at, static_cast<std::size_t>(got));
        file.at += got;
        return got;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* self) { return static_cast<MemoryFile*>(self)->at; }
};

}  // namespace

struct AudioStream::Source {
    FileDescriptor fd;
    MemoryFile memory;
    SF_INFO info{};
    SNDFILE* file = nullptr;
    std::int64_t claimedFrames = -1;  // a cut WAV's own length

    ~Source() {
        if (file != nullptr) sf_close(file);
    }
};

std::unique_ptr<AudioStream> AudioStream::Open(const std::string& path, std::string& error, const AudioLimits& limits) {
    auto source = std::make_unique<Source>();
    std::error_code refused;
    std::uintmax_t size = 0;
    source->fd = OpenRegularFile(path, limits.maxFileBytes, refused, &size);
    if (!source->fd) {
        error = refused.message();
        return nullptr;
    }
    std::vector<std::uint8_t> head(std::min<std::uintmax_t>(size, kHeaderBytes));
    const ssize_t got = ::pread(source->fd.Get(), head.data(), head.size(), 0);
    if (const auto claimed =
            CutWavClaimedFrames(std::span(head).first(got > 0 ? static_cast<std::size_t>(got) : 0), size)) {
        source->claimedFrames = *claimed;
    }
    // The descriptor stays ours (SF_FALSE) and outlives the decoder.
    source->file = sf_open_fd(source->fd.Get(), SFM_READ, &source->info, SF_FALSE);
    if (source->file == nullptr || source->info.channels < 1 || source->info.samplerate < 1) {
        error = kNotAudio;
        return nullptr;
    }
    return Checked(std::unique_ptr<AudioStream>(new AudioStream(std::move(source), limits)), error);
}

std::unique_ptr<AudioStream> AudioStream::OpenBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                                    const AudioLimits& limits) {
    if (bytes.size() > limits.maxFileBytes) {
        error = make_error_code(FileRefusal::TooLarge).message();
        return nullptr;
    }
    auto source = std::make_unique<Source>();
    source->memory.bytes = bytes;
    if (const auto claimed = CutWavClaimedFrames(bytes.first(std::min(bytes.size(), kHeaderBytes)), bytes.size())) {
        source->claimedFrames = *claimed;
    }
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write, &MemoryFile::Tell};
    source->file = sf_open_virtual(&io, SFM_READ, &source->info, &source->memory);
    if (source->file == nullptr || source->info.channels < 1 || source->info.samplerate < 1) {
        error = kNotAudio;
        return nullptr;
    }
    return Checked(std::unique_ptr<AudioStream>(new AudioStream(std::move(source), limits)), error);
}

std::unique_ptr<AudioStream> AudioStream::Checked(std::unique_ptr<AudioStream> stream, std::string& error) {
    if (Uncompressed(stream->source_->info.format) && stream->source_->info.frames > stream->maxFrames_) {
        error = stream->limitReason_;
        return nullptr;
    }
    return stream;
}

AudioStream::AudioStream(std::unique_ptr<Source> source, const AudioLimits& limits)
    : source_(std::move(source)),
      channels_(source_->info.channels),
      sampleRate_(source_->info.samplerate),
      reportedFrames_(std::max<std::int64_t>(source_->info.frames, source_->claimedFrames)) {
    // Frames past this many break a limit: the length, or the memory for all channels. The header's
    // length is not trusted (a damaged file may claim any), so the stream is counted as it decodes.
    const auto width = static_cast<std::size_t>(channels_);
    const auto lengthFrames = static_cast<std::int64_t>(limits.maxSeconds * sampleRate_);
    const auto memoryFrames = static_cast<std::int64_t>(limits.maxSamples / width);
    maxFrames_ = std::min(lengthFrames, memoryFrames);
    limitReason_ = memoryFrames < lengthFrames ? "too large to hold in memory" : TooLong();
    block_.resize(static_cast<std::size_t>(kBlockFrames) * width);
    // A float file notes its peak; one above full scale is brought down to it as a whole, so that the
    // song keeps its shape instead of being clipped.
    std::vector<double> peaks(width);
    const int subtype = source_->info.format & SF_FORMAT_SUBMASK;
    if ((subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE) &&
        sf_command(source_->file, SFC_GET_MAX_ALL_CHANNELS, peaks.data(),
                   static_cast<int>(peaks.size() * sizeof(double))) == SF_TRUE) {
        const double peak = *std::max_element(peaks.begin(), peaks.end());
        if (std::isfinite(peak) && peak > 1.0) scale_ = static_cast<float>(1.0 / peak);
    }
}

AudioStream::~AudioStream() = default;

std::span<const float> AudioStream::Next() {
    if (ended_) return {};
    const sf_count_t got = sf_readf_float(source_->file, block_.data(), kBlockFrames);
    const std::int64_t read = got > 0 ? got : 0;
    frames_ += read;
    if (frames_ > maxFrames_) {
        refusal_ = limitReason_;
        ended_ = true;
        return {};
    }
    if (read == 0) {
        ended_ = true;
        if (sf_error(source_->file) != SF_ERR_NO_ERROR) readError_ = sf_strerror(source_->file);
        return {};
    }
    const std::span<float> block =
        std::span(block_).first(static_cast<std::size_t>(read) * static_cast<std::size_t>(channels_));
    Clean(block);
    return block;
}

bool AudioStream::Seek(std::int64_t frame) {
    if (sf_seek(source_->file, frame, SEEK_SET) < 0) return false;
    frames_ = frame;
    ended_ = false;
    return true;
}

void AudioStream::Clean(std::span<float> block) {
    // Without branches, so that the loop vectorises: NaN fails the comparison as infinity does.
    // The scale is read once: the samples could alias a member as far as the compiler knows.
    const float scale = scale_;
    std::int64_t silenced = 0;
    for (float& sample : block) {
        const bool finite = std::fabs(sample) <= std::numeric_limits<float>::max();
        silenced += finite ? 0 : 1;
        float level = sample * scale;
        level = level < -1.0f ? -1.0f : level;
        level = level > 1.0f ? 1.0f : level;
        sample = finite ? level : 0.0f;
    }
    silenced_ += silenced;
}

}  // namespace engine
