#include "platform/core/DiskCache.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr uint32_t kMagic = 0x43434e4c;  // "LNCC"
constexpr uint32_t kVersion = 1;

struct Header {
    uint32_t magic = kMagic, version = kVersion;
    uint64_t key = 0, length = 0, checksum = 0;
};

// Eight bytes at a time, each mixed in with a multiply and a rotate: several GB/s, so checking
// an entry costs far less than reading it from the disk did.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v * 0x9fb21c651e98df25ull;
    h = (h << 31 | h >> 33) * 0xc2b2ae3d27d4eb4full;
    return h;
}

uint64_t Hash(uint64_t h, std::span<const uint8_t> bytes) {
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t v;
        std::memcpy(&v, bytes.data() + i, 8);
        h = Mix(h, v);
    }
    uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = Mix(h, tail ^ (uint64_t(bytes.size()) << 56));
    return h ^ (h >> 29);
}

struct State {
    std::filesystem::path directory;
    bool writeReported = false;
    bool trimmed = false;
};

State& Current() {
    static State s;
    return s;
}

std::filesystem::path EntryPath(uint64_t key) {
    char name[24];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
    return Current().directory / name;
}

bool WriteAll(int fd, const uint8_t* from, size_t n) {
    while (n > 0) {
        const ssize_t put = ::write(fd, from, n);
        if (put <= 0) return false;
        from += put;
        n -= size_t(put);
    }
    return true;
}

// Removes the entries read least recently until the rest fit in half the cap.
void Trim() {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> entries;
    uint64_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(Current().directory, ec)) {
        if (!e.is_regular_file(ec)) continue;
        total += e.file_size(ec);
        entries.emplace_back(e.last_write_time(ec), e.path());
    }
    if (total <= DiskCache::kMaxBytes) return;
    std::sort(entries.begin(), entries.end());
    for (const auto& [when, path] : entries) {
        if (total <= DiskCache::kMaxBytes / 2) break;
        const uint64_t size = std::filesystem::file_size(path, ec);
        if (std::filesystem::remove(path, ec)) total -= size;
    }
}

int NoteBuildId(dl_phdr_info* info, size_t, void* out) {
    // The first object is the program itself.
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const auto* p = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
        const uint8_t* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            const auto* n = reinterpret_cast<const ElfW(Nhdr)*>(p);
            const uint8_t* name = p + sizeof(ElfW(Nhdr));
            const uint8_t* desc = name + ((n->n_namesz + 3) & ~3u);
            if (n->n_type == NT_GNU_BUILD_ID && n->n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0 && desc + n->n_descsz <= end) {
                *static_cast<uint64_t*>(out) =
                    CacheKey().Add(std::span<const uint8_t>(desc, n->n_descsz)).Value();
                return 1;
            }
            p = desc + ((n->n_descsz + 3) & ~3u);
        }
    }
    return 1;
}

}  // namespace

CacheKey& CacheKey::Add(std::span<const uint8_t> bytes) {
    h_ = Hash(h_, bytes);
    return *this;
}

CacheKey& CacheKey::Add(std::string_view text) {
    return Add(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

CacheKey& CacheKey::Add(uint64_t value) {
    h_ = Mix(h_, value) ^ 0x5bd1e995u;
    return *this;
}

void DiskCache::SetDirectory(std::filesystem::path directory) {
    Current() = {};
    Current().directory = std::move(directory);
}

bool DiskCache::Enabled() {
    return !Current().directory.empty();
}

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        data = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) {
        if (st.st_size == 0 && S_ISREG(st.st_mode)) return MappedFile(nullptr, 0);
        return std::nullopt;
    }
    return MappedFile(static_cast<const uint8_t*>(data), size_t(st.st_size));
}

MappedFile::MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<uint8_t*>(data_), size_);
}

bool CacheEntry::Intact() const {
    return Hash(key_, Bytes()) == checksum_;
}

std::optional<CacheEntry> DiskCache::Open(uint64_t key) {
    if (!Enabled()) return std::nullopt;
    const std::filesystem::path path = EntryPath(key);
    std::optional<MappedFile> file = MappedFile::Open(path);
    if (!file || file->Bytes().size() < sizeof(Header)) return std::nullopt;
    Header h;
    std::memcpy(&h, file->Bytes().data(), sizeof h);
    if (h.magic != kMagic || h.version != kVersion || h.key != key ||
        h.length != file->Bytes().size() - sizeof h)
        return std::nullopt;
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);  // read now: the last to be trimmed
    CacheEntry entry(std::move(*file), sizeof h, h.checksum);
    entry.key_ = key;
    return entry;
}

std::optional<CacheEntry> DiskCache::Read(uint64_t key) {
    std::optional<CacheEntry> entry = Open(key);
    if (entry && !entry->Intact()) return std::nullopt;
    return entry;
}

void DiskCache::Write(uint64_t key, std::span<const uint8_t> bytes) {
    if (!Enabled()) return;
    State& s = Current();
    std::error_code ec;
    std::filesystem::create_directories(s.directory, ec);
    if (!s.trimmed) {
        s.trimmed = true;
        Trim();
    }
    const std::filesystem::path path = EntryPath(key);
    const std::filesystem::path temporary =
        path.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Header h;
    h.key = key;
    h.length = bytes.size();
    h.checksum = Hash(key, bytes);
    bool ok = fd >= 0 && WriteAll(fd, reinterpret_cast<const uint8_t*>(&h), sizeof h) &&
              WriteAll(fd, bytes.data(), bytes.size());
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (ok) return;
    const int why = errno;
    std::filesystem::remove(temporary, ec);
    if (!s.writeReported) {
        s.writeReported = true;
        Log::Warning("the start-up cache in \"" + s.directory.string() + "\" cannot be written (" +
                     std::strerror(why) + "): every start makes its art and sounds anew");
    }
}

uint64_t DiskCache::BuildKey() {
    static const uint64_t key = [] {
        uint64_t k = 0;
        dl_iterate_phdr(NoteBuildId, &k);
        return k;
    }();
    return key;
}

}  // namespace platform
