#pragma once
// The desktop entry and the AppStream metainfo, translated from the catalogues: their
// templates hold each text to translate in Japanese, the catalogues' key, and every
// language's line is written from its catalogue (see the templates' opening comments).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/language/catalogue.h"

namespace tessaro {

enum class EntryFile { Desktop, Metainfo };

// The catalogues by code; "en" gives the lines without a language, the others theirs.
using CodedCatalogues = std::vector<std::pair<std::string, const Catalogue*>>;

struct TranslatedEntries {
    std::string text;
    std::string error;  // a text English lacks: one line, and no file is written
};

TranslatedEntries translateEntries(EntryFile kind, std::string_view templateText, const CodedCatalogues& catalogues);

// Where tools/catalogue.py finds the texts: the context of each file's messages.
constexpr const char* kDesktopContext = "desktop entry";
constexpr const char* kMetainfoContext = "metainfo";

}  // namespace tessaro
