#include "screen/language/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace tessaro {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 28;  // magic, revision, count, two tables, hash size and offset

std::uint32_t word(const std::string& b, std::size_t at, bool bigEndian) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return bigEndian ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                     : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

// Whether the header's Content-Type, if it names a character set, names UTF-8: texts are
// shown as they stand, never converted.
bool declaresUtf8(std::string_view header) {
    const std::size_t at = header.find("charset=");
    if (at == std::string_view::npos) return true;
    std::string_view name = header.substr(at + 8);
    name = name.substr(0, name.find_first_of(" ;\n"));
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower == "utf-8" || lower == "utf8";
}

}  // namespace

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        char32_t ch, least;
        if ((b & 0xE0) == 0xC0) len = 2, ch = b & 0x1F, least = 0x80;
        else if ((b & 0xF0) == 0xE0) len = 3, ch = b & 0x0F, least = 0x800;
        else if ((b & 0xF8) == 0xF0) len = 4, ch = b & 0x07, least = 0x10000;
        else return false;
        if (s.size() - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            ch = ch << 6 | (c & 0x3F);
        }
        if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::optional<Catalogue> Catalogue::parse(std::string bytes) {
    if (bytes.size() < kHeaderSize || bytes.size() > kMaxFileSize) return std::nullopt;
    Catalogue c;
    c.bytes_ = std::make_unique<const std::string>(std::move(bytes));
    const std::string& b = *c.bytes_;
    bool big;
    if (word(b, 0, false) == kMagic) big = false;
    else if (word(b, 0, true) == kMagic) big = true;
    else return std::nullopt;
    const auto at = [&](std::uint64_t offset) { return word(b, static_cast<std::size_t>(offset), big); };
    if (at(4) >> 16 != 0) return std::nullopt;  // a major revision this reader does not know
    const std::uint64_t count = at(8), originals = at(12), translations = at(16);
    const std::uint64_t hashSize = at(20), hashTable = at(24), size = b.size();
    // 64-bit sums: no 32-bit field can wrap them round into the file.
    if (originals + 8 * count > size || translations + 8 * count > size) return std::nullopt;
    if (hashSize != 0 && hashTable + 4 * hashSize > size) return std::nullopt;

    // The string a table's descriptor gives: inside the file, its NUL where the length
    // says, valid UTF-8. A plural entry holds several NUL-separated forms; its first is used.
    const auto string = [&](std::uint64_t descriptor) -> std::optional<std::string_view> {
        const std::uint64_t length = at(descriptor), offset = at(descriptor + 4);
        if (offset + length + 1 > size || b[static_cast<std::size_t>(offset + length)] != '\0') return std::nullopt;
        const std::string_view s(b.data() + offset, static_cast<std::size_t>(length));
        if (!isValidUtf8(s)) return std::nullopt;
        return s.substr(0, s.find('\0'));
    };
    bool hasHeader = false;
    c.entries_.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto original = string(originals + 8 * i), translation = string(translations + 8 * i);
        if (!original || !translation) return std::nullopt;
        if (original->empty()) {
            if (!hasHeader) c.header_ = *translation;
            hasHeader = true;
            continue;
        }
        c.entries_.push_back({*original, *translation});
    }
    if (!hasHeader || c.header_.empty() || !declaresUtf8(c.header_)) return std::nullopt;
    std::stable_sort(c.entries_.begin(), c.entries_.end(),
                     [](const Entry& x, const Entry& y) { return x.original < y.original; });
    return c;
}

std::optional<Catalogue> Catalogue::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buf[65536];
    // Read at most a byte past the limit: a device or a huge file is refused, not swallowed.
    while (bytes.size() <= kMaxFileSize && in.read(buf, sizeof buf).gcount() > 0)
        bytes.append(buf, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return parse(std::move(bytes));
}

const char* Catalogue::find(std::string_view original) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), original,
                                     [](const Entry& e, std::string_view key) { return e.original < key; });
    if (it == entries_.end() || it->original != original || it->translation.empty()) return nullptr;
    return it->translation.data();
}

}  // namespace tessaro
