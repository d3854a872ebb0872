/*
 * Turns the argument list into one CommandLine and builds the text that explains the options. The
 * parser walks the arguments once, left to right, and the first bad one ends it through failure().
 * Help and version requests are only noted on the way and become an action after the loop, so a
 * mistake later on the line still wins over them. The error for a wrong game name and the usage
 * text both read the names from allGames(), so they follow the table.
 */
#include "app/command_line.h"

#include <charconv>

#include "app/games.h"

namespace tessaro {

namespace {

std::string gameNames() {
    std::string names;
    // The separator goes in front of every name but the first: "hex, pentagon, square" and so on,
    // with no trailing comma.
    for (const GameInfo& g : allGames()) names += (names.empty() ? "" : ", ") + std::string(g.name);
    return names;
}

CommandLine failure(std::string error) {
    // A fresh CommandLine, so options accepted before the mistake do not travel along with the
    // error.
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = std::move(error);
    return c;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine c;
    bool help = false, version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // No plain arguments are taken, so a trailing `--` is harmless while `-- hex` fails on
        // 'hex'.
        if (arg == "--") {
            if (i + 1 < args.size()) return failure("unexpected argument '" + std::string(args[i + 1]) + "'");
            break;
        }
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            if (arg == "-h") {
                help = true;
                continue;
            }
            // A lone "-" and an empty string count as arguments, "-x" as an option; the wording of
            // the message follows that.
            return failure((arg.size() > 1 && arg[0] == '-' ? "unknown option '" : "unexpected argument '") +
                           std::string(arg) + "'");
        }
        std::string_view name = arg, value;
        bool hasValue = false;
        // Only the first '=' splits. `--game=` gives an empty value with hasValue set, so the next
        // argument is not swallowed in its place.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        const bool takesValue = name == "--game" || name == "--scale" || name == "--lang";
        // The name is checked before the value, so `--foo=1` is reported as unknown rather than as
        // taking no value.
        if (!takesValue && name != "--help" && name != "--version" && name != "--fullscreen")
            return failure("unknown option '" + std::string(name) + "'");
        if (!takesValue && hasValue) return failure("option '" + std::string(name) + "' takes no value");
        if (takesValue && !hasValue) {
            if (i + 1 >= args.size()) return failure("option '" + std::string(name) + "' needs a value");
            // The next argument is the value whatever it looks like: `--scale --help` tries
            // "--help" as a number and fails. Advancing i keeps the loop from reading it again as
            // an option.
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
                return failure("unknown game '" + std::string(value) + "' for --game; the games are " + gameNames());
            // A repeated option overwrites the earlier one: `--game hex --game sales` starts on
            // choice 6.
            c.firstChoice = game->choice;
        } else if (name == "--lang") {
            c.language = parseLanguage(value);
            if (!c.language)
                return failure("unknown language '" + std::string(value) + "' for --lang; the languages are ja, en");
        } else {
            // Only --scale can get here, since unknown names were refused above; a new option that
            // takes a value needs its own branch before this one.
            int n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character that is no digit, so the end is compared
            // too: "2x" parses as 2 but is refused. An empty value or one too large for an int
            // sets ec, and 0 and 9 fail the range.
            if (ec != std::errc{} || end != value.data() + value.size() || n < 1 || n > 8)
                return failure("bad value '" + std::string(value) + "' for --scale; give a whole number from 1 to 8");
            c.scale = n;
        }
    }
    // With both given, help wins over version, in whichever order they came.
    if (help) c.action = CommandLine::Action::Help;
    else if (version) c.action = CommandLine::Action::Version;
    return c;
}

std::string usageText(std::string_view program) {
    const std::string p(program);
    std::string games;
    // "hex" gets seven spaces after it and "pentagon" two, so the English names line up.
    for (const GameInfo& g : allGames()) {
        // The names in a column of ten, a longer one followed by a single space.
        const std::size_t pad = g.name.size() < 10 ? 10 - g.name.size() : 1;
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
           "  --lang LANG      show the texts in Japanese (ja) or English (en); by default\n"
           "                   the locale chooses (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               end the options\n"
           "A value may also follow its option with '=': --game=hex, --scale=2, --lang=en.\n"
           "\n"
           "Every game is played with left clicks; a double click counts as two clicks.\n"
           "Keys: F1 shows the rules of the game on the screen (Esc closes them);\n"
           "F11 or Alt+Enter switches full screen on and off; in Pentagon War F10 opens\n"
           "the change screen, whose questions take digit keys.\n";
}

}  // namespace tessaro
