/*
 * Turns a song's record into one byte string and back. Writer appends each value as little-endian
 * bytes, with a count before every text and list, and a hash of all of it goes last. Decoding
 * checks that hash first, then the magic and version, and then reads the fields through Reader in
 * exactly the order they were written. Reader remembers a failure, so the parse runs on with zeros
 * and is judged once at the end, where Consistent also checks that the parts fit each other.
 */
#include "game/rhythm/cache/song_data_format.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "game/rhythm/cache/fnv_hash.h"

namespace MX::Rhythm {
namespace {

constexpr char kMagic[4] = {'R', 'T', 'H', 'M'};
constexpr std::size_t kOnsetBytes = 12;   // index, strength, rank
constexpr std::size_t kBeatBytes = 12;    // length, bpm, index
constexpr std::size_t kChangeBytes = 8;   // frame, value
// Six counts of 4 bytes each, which is what a band with an empty name and empty lists takes.
constexpr std::size_t kBandBytes = 24;    // at least: the counts of its name, four lists and onsets

class Writer {
public:
    void U32(std::uint32_t value) {
        // Lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    void U64(std::uint64_t value) {
        U32(static_cast<std::uint32_t>(value));
        U32(static_cast<std::uint32_t>(value >> 32));
    }
    // The hash of everything written so far, appended.
    void Checksum() { U64(FnvHash(std::span(reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()))); }
    void Count(std::size_t count) { U32(static_cast<std::uint32_t>(count)); }
    void Text(const std::string& text) {
        Count(text.size());
        bytes_ += text;
    }
    void Floats(const std::vector<float>& values) {
        Count(values.size());
        for (float value : values) F32(value);
    }
    void Raw(std::span<const char> raw) { bytes_.append(raw.data(), raw.size()); }
    // Moves the bytes out, so this is the last call on a writer.
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Every read checks the bytes left; the first failure sticks, and later reads give zeros.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return ok_ && at_ == bytes_.size(); }
    void Fail() { ok_ = false; }

    std::uint32_t U32() {
        if (!Has(4)) return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint64_t U64() {
        // The low half is read in a statement of its own: within one expression the two reads
        // could run in either order and swap the halves.
        const std::uint64_t low = U32();
        return low | static_cast<std::uint64_t>(U32()) << 32;
    }
    float F32() {
        const float value = std::bit_cast<float>(U32());
        // NaN and infinity count as damage, so a decoded record holds finite floats only.
        if (!std::isfinite(value)) Fail();
        return value;
    }
    // A count of entries of entryBytes each, refused when the bytes left cannot hold them.
    std::size_t Count(std::size_t entryBytes) {
        const std::size_t count = U32();
        // Dividing the bytes left avoids the overflow a product could have. With 30 bytes left and
        // entries of 12, a count of 2 passes and 3 fails. This bounds what a damaged count can
        // make the callers allocate.
        if (!ok_ || count > (bytes_.size() - at_) / entryBytes) {
            Fail();
            return 0;
        }
        return count;
    }
    std::string Text() {
        const std::size_t size = Count(1);
        // After a failed count the size is 0, so the text is empty and the position stays put.
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return text;
    }
    std::vector<float> Floats() {
        std::vector<float> values(Count(4));
        for (float& value : values) value = F32();
        return values;
    }
    bool Magic() {
        if (!Has(sizeof kMagic) || std::memcmp(bytes_.data() + at_, kMagic, sizeof kMagic) != 0) return false;
        at_ += sizeof kMagic;
        return true;
    }

private:
    bool Has(std::size_t count) {
        // The position never passes the end, so the subtraction cannot wrap.
        if (ok_ && bytes_.size() - at_ >= count) return true;
        ok_ = false;
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Entries are written in ascending frame order, once per frame; anything else is damage.
class Ascending {
public:
    explicit Ascending(Reader& reader) : reader_(reader) {}
    void Next(int frame) {
        // The first frame has no predecessor and is taken whatever its value; Consistent checks
        // the range later, once the song's length has been read.
        if (any_ && frame <= last_) reader_.Fail();
        any_ = true;
        last_ = frame;
    }

private:
    Reader& reader_;
    bool any_ = false;
    int last_ = 0;
};

template <typename Map>
bool InSong(const Map& byFrame, int length) {
    // A map is sorted by key, so its first and last frames bound all the others.
    return byFrame.empty() || (byFrame.begin()->first >= 0 && byFrame.rbegin()->first < length);
}

void WriteBand(Writer& out, const StoredAnalysis& band) {
    out.Text(band.name);
    for (const auto* values : {&band.magnitude, &band.flux, &band.magnitudeSmooth, &band.magnitudeAvg}) out.Floats(*values);
    out.Count(band.onsets.size());
    // Only the onset's own index is stored, not the map key; ReadBand uses that index as the key
    // again.
    for (const auto& [frame, onset] : band.onsets) {
        out.I32(onset.index);
        out.F32(onset.strength);
        out.I32(onset.rank);
    }
}

StoredAnalysis ReadBand(Reader& in) {
    StoredAnalysis band;
    band.name = in.Text();
    // The lists must be named in the same order as in WriteBand, since nothing in the bytes tells
    // them apart.
    for (auto* values : {&band.magnitude, &band.flux, &band.magnitudeSmooth, &band.magnitudeAvg}) *values = in.Floats();
    Ascending order(in);
    // Stops at the first failed read, so a bad entry does not lead to a long run of zero entries.
    for (std::size_t i = in.Count(kOnsetBytes); i > 0 && in.Ok(); --i) {
        Onset onset;
        onset.index = in.I32();
        onset.strength = in.F32();
        onset.rank = in.I32();
        order.Next(onset.index);
        band.onsets.emplace(onset.index, onset);
    }
    return band;
}

// Every band's lists hold one value per frame, band names are unique and every frame lies in the song.
bool Consistent(const SongData& data) {
    if (data.length < 0) return false;
    const auto frames = static_cast<std::size_t>(data.length);
    std::set<std::string> names;
    for (const StoredAnalysis& band : data.analyses) {
        for (const auto* values : {&band.magnitude, &band.flux, &band.magnitudeSmooth, &band.magnitudeAvg}) {
            if (values->size() != frames) return false;
        }
        if (!names.insert(band.name).second || !InSong(band.onsets, data.length)) return false;
    }
    // Looking at the two ends is enough because DecodeSongData has already required the beats to
    // ascend.
    const bool beatsInSong =
        data.beats.empty() || (data.beats.front().index >= 0 && data.beats.back().index < data.length);
    return beatsInSong && InSong(data.changes, data.length);
}

}  // namespace

// Any change to the fields or their order has to be made in DecodeSongData as well, and
// kSongDataVersion tells the layouts apart.
std::string EncodeSongData(const SongData& data) {
    Writer out;
    out.Raw(kMagic);
    out.U32(kSongDataVersion);
    out.Count(data.analyses.size());
    for (const StoredAnalysis& band : data.analyses) WriteBand(out, band);
    out.Count(data.beats.size());
    for (const Beat& beat : data.beats) {
        out.F32(beat.length);
        out.F32(beat.bpm);
        out.I32(beat.index);
    }
    out.Count(data.changes.size());
    for (const auto& [frame, value] : data.changes) {
        out.I32(frame);
        out.F32(value);
    }
    out.Text(data.name);
    out.I32(data.length);
    out.I32(data.fingerprint.sampleRate);
    out.I32(data.fingerprint.channels);
    // The cast to unsigned keeps the bit pattern, and decoding casts it back, so negative values
    // survive too.
    out.U64(static_cast<std::uint64_t>(data.fingerprint.frames));
    out.U64(data.fingerprint.samples);
    out.U64(data.file.bytes);
    out.U64(static_cast<std::uint64_t>(data.file.modified));
    out.U64(data.file.hash);
    // Must stay the last write: decoding takes the final 8 bytes as the hash of everything before
    // them.
    out.Checksum();
    return out.Take();
}

std::optional<SongData> DecodeSongData(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kChecksumBytes = 8;
    if (bytes.size() < kChecksumBytes) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - kChecksumBytes);
    // Nothing is parsed until the hash of the body matches. The checks that follow are still
    // needed, because a matching hash says nothing about the layout or the consistency of the
    // values.
    if (Reader(bytes.last(kChecksumBytes)).U64() != FnvHash(body)) return std::nullopt;
    Reader in(body);
    if (!in.Magic() || in.U32() != kSongDataVersion) return std::nullopt;
    SongData data;
    for (std::size_t i = in.Count(kBandBytes); i > 0 && in.Ok(); --i) data.analyses.push_back(ReadBand(in));
    Ascending beatOrder(in);
    for (std::size_t i = in.Count(kBeatBytes); i > 0 && in.Ok(); --i) {
        Beat beat;
        beat.length = in.F32();
        beat.bpm = in.F32();
        beat.index = in.I32();
        beatOrder.Next(beat.index);
        data.beats.push_back(beat);
    }
    Ascending changeOrder(in);
    for (std::size_t i = in.Count(kChangeBytes); i > 0 && in.Ok(); --i) {
        const int frame = in.I32();
        const float value = in.F32();
        changeOrder.Next(frame);
        data.changes.emplace(frame, value);
    }
    data.name = in.Text();
    data.length = in.I32();
    data.fingerprint.sampleRate = in.I32();
    data.fingerprint.channels = in.I32();
    data.fingerprint.frames = static_cast<std::int64_t>(in.U64());
    data.fingerprint.samples = in.U64();
    data.file.bytes = in.U64();
    data.file.modified = static_cast<std::int64_t>(in.U64());
    data.file.hash = in.U64();
    // AtEnd is false after any failed read and also when bytes are left over, so this one test
    // covers every read above.
    if (!in.AtEnd() || !Consistent(data)) return std::nullopt;
    return data;
}

}  // namespace MX::Rhythm
