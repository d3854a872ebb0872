#pragma once
// A compiled message catalogue (GNU gettext's .mo format) read into memory and checked
// whole before any text is taken from it, so that a damaged file is refused rather than
// read out of bounds. Plain C++ over a byte buffer, for every build of the program.
//
// Checked: the magic number in either byte order, major revision 0, the two string tables
// and the hash table inside the file, every string inside the file and ending with the NUL
// its length puts there, every string valid UTF-8, the header (the translation of "")
// present and, if it names a character set, UTF-8. The hash table itself is not read:
// lookups search the originals, sorted once here.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

class Catalogue {
public:
    struct Entry {
        std::string_view original;     // msgctxt "\004" msgid, as the file keys it
        std::string_view translation;  // NUL-terminated in the buffer
    };

    // The catalogue in `bytes`, or nothing when they are not a sound catalogue.
    static std::optional<Catalogue> parse(std::string bytes);
    // The catalogue in the file at `path`, or nothing when it cannot be read, is larger
    // than any catalogue of ours could be (kMaxFileSize), or is not sound.
    static std::optional<Catalogue> load(const std::string& path);

    static constexpr std::size_t kMaxFileSize = 16 << 20;

    // The translation of `original`, NUL-terminated, or nullptr when the catalogue has none
    // (an empty translation counts as none).
    const char* find(std::string_view original) const;
    std::string_view header() const { return header_; }
    // Every message but the header, sorted by original.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Catalogue() = default;
    std::unique_ptr<const std::string> bytes_;  // where the views point; a move keeps it
    std::vector<Entry> entries_;
    std::string_view header_;
};

// Whether `s` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s);

}  // namespace tessaro
