/*
 * Turns the program's arguments into one CommandLine and builds the usage text and error lines
 * that go with it. parseCommandLine reads the arguments once, left to right, and stops at the
 * first mistake, which failure wraps as an Error result; otherwise the settings gathered come back
 * under Help, Version or Play. Nothing is printed here, so the caller has to look at the action
 * before it uses the other fields. Game names are read from the table of games and language codes
 * through the caller's callbacks.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

#include "app/games.h"
#include "screen/language/catalogue.h"
#include "screen/language/language.h"

namespace tessaro {

namespace {

std::string gameNames() {
    std::string names;
    for (const GameInfo& g : allGames()) names += (names.empty() ? "" : ", ") + std::string(g.name);
    return names;
}

CommandLine failure(std::string error) {
    // Starts from a fresh CommandLine, so options already read before the mistake are dropped.
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = std::move(error);
    return c;
}

// "ja, en, fr": Japanese, the original, first.
std::string languageNames(const std::vector<std::string>& codes) {
    // "ja" is put in by hand because it needs no catalogue, and skipped in the loop so that it
    // cannot appear twice: {"en", "ja", "fr"} gives "ja, en, fr".
    std::string names = "ja";
    for (const std::string& code : codes)
        if (code != "ja") names += ", " + code;
    return names;
}

}  // namespace

std::string quoted(std::string_view value) {
    constexpr std::size_t kShown = 40;
    std::string out = "'";
    std::size_t i = 0;
    // The limit counts characters, not bytes: 40 three-byte characters show all 120 bytes, and an
    // escaped byte counts as one. i counts bytes, and where it stops tells whether anything was
    // cut.
    for (std::size_t shown = 0; i < value.size() && shown < kShown; ++shown) {
        const auto b = static_cast<unsigned char>(value[i]);
        // The lead byte gives the length of the sequence: 0xE5 has the top bits 1110, so 3. A
        // stray continuation byte such as 0x85 matches no pattern and gets 1, which leads to the
        // escape below.
        const std::size_t len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        if (len > 1 && i + len <= value.size() && isValidUtf8(value.substr(i, len))) {
            out += value.substr(i, len);
            i += len;
            continue;
        }
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
        } else {
            constexpr const char* kHex = "0123456789abcdef";
            out += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
        }
        // Only one byte is passed after a broken sequence, so a good character right behind it is
        // still shown as itself.
        ++i;
    }
    if (i < value.size()) return out + "...' (" + std::to_string(value.size()) + " bytes)";
    return out + "'";
}

CommandLine parseCommandLine(const std::vector<std::string_view>& args, const Catalogues& catalogues) {
    CommandLine c;
    bool help = false, version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // There are no positional arguments, so "--" may only come last; whatever follows it is
        // refused, even a valid option.
        if (arg == "--") {
            if (i + 1 < args.size()) return failure("unexpected argument " + quoted(args[i + 1]));
            break;
        }
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            if (arg == "-h") {
                help = true;
                continue;
            }
            // A lone "-" and an empty argument count as unexpected arguments; "-x" is an unknown
            // option. Short options are not grouped, so "-hh" is refused too.
            return failure((arg.size() > 1 && arg[0] == '-' ? "unknown option " : "unexpected argument ") +
                           quoted(arg));
        }
        std::string_view name = arg, value;
        bool hasValue = false;
        // Splits at the first '=', so a value may itself contain one. "--game=" has a value, the
        // empty one, and does not take the next argument instead.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        const bool takesValue = name == "--game" || name == "--scale" || name == "--lang";
        if (!takesValue && name != "--help" && name != "--version" && name != "--fullscreen")
            return failure("unknown option " + quoted(name));
        if (!takesValue && hasValue) return failure("option " + quoted(name) + " takes no value");
        if (takesValue && !hasValue) {
            if (i + 1 >= args.size()) return failure("option " + quoted(name) + " needs a value");
            // Moving i on keeps the loop from reading the value as an argument of its own. The
            // value is taken whatever it looks like: in "--scale --fullscreen" the second word is
            // the scale, and is refused as a bad number.
            value = args[++i];
        }
        if (name == "--help") {
            help = true;
        } else if (name == "--version") {
            version = true;
        } else if (name == "--fullscreen") {
            c.fullscreen = true;
        } else if (name == "--game") {
            const GameInfo* game = findGame(value);
            if (!game)
                return failure("unknown game " + quoted(value) + " for --game; the games are " + gameNames());
            // A repeated option overwrites the earlier one, so the last --game, --lang or --scale
            // counts.
            c.firstChoice = game->choice;
        } else if (name == "--lang") {
            // A code, never a path: the catalogue is looked for under the locale folder by it.
            const auto codes = [&] { return catalogues.codes ? catalogues.codes() : std::vector<std::string>{}; };
            // The form is checked before any catalogue is asked for, so has never sees a value
            // that failed this test. codes is called only to word a refusal.
            if (!isLanguageName(value))
                return failure("bad value " + quoted(value) + " for --lang; give a language's code, one of " +
                               languageNames(codes()));
            const std::vector<std::string> candidates = catalogueCandidates(value);
            // One usable candidate is enough. Without a has callback only a value with "ja" among
            // its candidates is accepted.
            const bool known = std::any_of(candidates.begin(), candidates.end(), [&](const std::string& code) {
                return code == "ja" || (catalogues.has && catalogues.has(code));
            });
            if (!known)
                return failure("unknown language " + quoted(value) + " for --lang; the languages are " +
                               languageNames(codes()));
            // Kept as given, not as the candidate that matched; main works out the candidates
            // again from it.
            c.language = std::string(value);
        } else {
            int n = 0;
            // from_chars skips no spaces and takes no '+', and stops at the first character that
            // does not fit. "2x" therefore fails on end, "99999999999" on ec, and "-1" and "9" on
            // the range.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc{} || end != value.data() + value.size() || n < 1 || n > 8)
                return failure("bad value " + quoted(value) + " for --scale; give a whole number from 1 to 8");
            c.scale = n;
        }
    }
    // Decided after the loop, so a mistake later on the line wins over --help, and help wins over
    // version in either order.
    if (help) c.action = CommandLine::Action::Help;
    else if (version) c.action = CommandLine::Action::Version;
    return c;
}

std::string usageText(std::string_view program) {
    const std::string p(program);
    std::string games;
    for (const GameInfo& g : allGames()) {
        // The names in a column of ten, a longer one followed by a single space.
        const std::size_t pad = g.name.size() < 10 ? 10 - g.name.size() : 1;
        // "hex" has 3 letters and gets 7 spaces, so its English name starts in the same column as
        // that of "pentagon" with 2.
        games += "                   " + std::string(g.name) + std::string(pad, ' ') + std::string(g.english) +
                 " (" + std::string(g.japanese) + ")\n";
    }
    return "Usage: " + p + " [OPTION]...\n"
           "Seven turn-based territory games in one window.\n"
           "\n"
           "  --game NAME      start on that game instead of the title screen:\n" +
           games +
           "  --scale N        open the window at N times 640 x 432 (1-8; as far as the screen holds)\n"
           "  --fullscreen     start full screen\n"
           "  --lang CODE      show the texts in that language: ja, the original, or the code\n"
           "                   of a catalogue (en, ...); by default the locale chooses\n"
           "                   (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               end the options\n"
           "A value may also follow its option with '=': --game=hex, --scale=2, --lang=en.\n"
           "\n"
           "Every game is played with left clicks (a double click counts as two clicks),\n"
           "or with the keyboard alone: the arrow keys move a frame to the nearest box,\n"
           "cell or region that way, Tab and Shift+Tab go through them in reading order,\n"
           "Home to the first, and Enter or space presses the framed one as a click would;\n"
           "moving the mouse takes the frame away.\n"
           "Keys: F1 shows the rules of the game on the screen (Esc closes them);\n"
           "F11 or Alt+Enter switches full screen on and off; in Pentagon War F10 opens\n"
           "the change screen, whose questions take digit keys.\n";
}

}  // namespace tessaro
