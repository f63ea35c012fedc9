#pragma once
/// A cache on disk of what the game derives from its assets at every start (rasterised art,
/// synthesised and readied sounds), so that a start after the first reads them back instead of
/// making them again. An entry is named by a 64-bit key hashed from everything it derives from:
/// the asset's own bytes, the sizes asked for, and for what our code computes the program's build
/// (a rebuilt game makes its sounds anew). A file holds a header with its key, its length and a
/// checksum of its bytes: a truncated, foreign or damaged file is never used, but made again and
/// rewritten. Writes go to a temporary file renamed into place, so that a second copy of the game
/// never reads half an entry. The cache is off until a directory is set (tests and tools leave
/// it off); a failure to write only costs the next start its time, and is said once in the log.
/// Past kMaxBytes the entries read least recently are removed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// A 64-bit hash of bytes fed in pieces (not cryptographic: a name for cache entries).
class CacheKey {
  public:
    CacheKey& Add(std::span<const uint8_t> bytes);
    CacheKey& Add(std::string_view text);
    CacheKey& Add(uint64_t value);
    uint64_t Value() const { return h_; }

  private:
    uint64_t h_ = 0x9e3779b97f4a7c15ull;
};

/// A file's bytes mapped read-only into memory (nothing copied, nothing zeroed first).
class MappedFile {
  public:
    static std::optional<MappedFile> Open(const std::filesystem::path& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();
    std::span<const uint8_t> Bytes() const { return {data_, size_}; }

  private:
    MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

/// An entry read back: its bytes, valid while it lives.
class CacheEntry {
  public:
    CacheEntry(MappedFile file, size_t offset, uint64_t checksum)
        : file_(std::move(file)), offset_(offset), checksum_(checksum) {}
    std::span<const uint8_t> Bytes() const { return file_.Bytes().subspan(offset_); }
    /// Whether the bytes are those written (reads every one of them).
    bool Intact() const;

  private:
    MappedFile file_;
    size_t offset_;
    uint64_t checksum_;
    uint64_t key_ = 0;
    friend class DiskCache;
};

class DiskCache {
  public:
    static constexpr uint64_t kMaxBytes = uint64_t(256) << 20;

    /// Where entries live; empty turns the cache off. Made on the first write.
    static void SetDirectory(std::filesystem::path directory);
    static bool Enabled();
    /// The bytes stored under `key`, if a whole, undamaged entry is there.
    static std::optional<CacheEntry> Read(uint64_t key);
    /// The same, its bytes not checked yet (Intact() tells): for entries that may never be
    /// needed whole, such as sounds not played yet.
    static std::optional<CacheEntry> Open(uint64_t key);
    static void Write(uint64_t key, std::span<const uint8_t> bytes);

    /// A hash of the running program's build (its GNU build id), 0 when it has none: data our
    /// own code computes is cached only under a build that names it.
    static uint64_t BuildKey();
};

}  // namespace platform
