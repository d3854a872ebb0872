// Writes the desktop entry or the metainfo from its template and the build's catalogues:
//   tessaro_translate_entries desktop|metainfo TEMPLATE OUTPUT LOCALEDIR
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "packaging/translated_entries.h"
#include "screen/language/language.h"

// Reads a template and one compiled catalogue for each code that catalogueCodes returns, has
// translateEntries make the finished text, and writes that to the output file. The arguments are
// checked first, and a wrong count or kind exits with 2; a template, catalogue or text that fails
// exits with 1. The output file is not opened before all of these have succeeded.
int main(int argc, char** argv) {
    using namespace tessaro;
    if (argc != 5 || (std::strcmp(argv[1], "desktop") != 0 && std::strcmp(argv[1], "metainfo") != 0)) {
        std::fprintf(stderr, "usage: %s desktop|metainfo TEMPLATE OUTPUT LOCALEDIR\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    const std::string templateText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The buffer iterators leave the stream's state alone, so this tests whether the file was
    // opened.
    if (!in) {
        std::fprintf(stderr, "tessaro: cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<std::optional<Catalogue>> loaded;
    CodedCatalogues catalogues;
    const std::vector<std::string> codes = catalogueCodes(argv[4]);
    // Room for all is taken beforehand: catalogues points into loaded, and a reallocation would
    // leave those pointers dangling.
    loaded.reserve(codes.size());
    for (const std::string& code : codes) {
        const std::string path = std::string(argv[4]) + "/" + code + "/LC_MESSAGES/tessaro.mo";
        loaded.push_back(Catalogue::load(path));
        if (!loaded.back()) {
            std::fprintf(stderr, "tessaro: %s is not a sound catalogue\n", path.c_str());
            return 1;
        }
        catalogues.emplace_back(code, &*loaded.back());
    }
    const TranslatedEntries out =
        translateEntries(std::strcmp(argv[1], "desktop") == 0 ? EntryFile::Desktop : EntryFile::Metainfo, templateText,
                         catalogues);
    if (!out.error.empty()) {
        std::fprintf(stderr, "tessaro: %s\n", out.error.c_str());
        return 1;
    }
    std::ofstream(argv[3], std::ios::binary | std::ios::trunc) << out.text;
    return 0;
}
