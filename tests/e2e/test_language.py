"""The language in the real window: English for an English locale (even one this machine
has not generated), Japanese for LANGUAGE=ja, --lang ja or C.UTF-8, pixel for pixel, the
window's title in the same language; and F1's rules over the title screen."""
import os

from harness import Tessaro, check, main, output_dir

RED, BLACK = (255, 0, 0), (0, 0, 0)
NO_LOCALE = {"LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}


def title(binary, name, env=None, args=(), window_title=None):
    with Tessaro(binary, env=dict(NO_LOCALE, **(env or {})), args=args) as t:
        t.settle(0.3)
        shot = t.shot()
        shot.save_png(os.path.join(output_dir(), "e2e_title_%s.png" % name))
        if window_title:
            check(window_title in t.window_title(), "window title %s, not %s" % (t.window_title(), window_title))
        return [shot.pixel(x, y) for y in range(432) for x in range(640)]


def languages(binary):
    # The window's title names the program, then the key for the rules in the screen's language.
    japanese = title(binary, "c_utf8", {"LANG": "C.UTF-8"}, window_title="tessaro — F1：ルール")
    english = title(binary, "en_us", {"LANG": "en_US.UTF-8"}, window_title="tessaro — F1: rules")
    check(english != japanese, "LANG=en_US.UTF-8 shows the Japanese title screen")
    check(title(binary, "lang_en", {"LANG": "C.UTF-8"}, ["--lang", "en"]) == english, "--lang en is not English")
    check(title(binary, "language_ja", {"LANG": "en_US.UTF-8", "LANGUAGE": "ja"}) == japanese,
          "LANGUAGE=ja under an English locale is not the Japanese screen")
    check(title(binary, "lang_ja", {"LANG": "en_US.UTF-8"}, ["--lang", "ja"]) == japanese,
          "--lang ja under an English locale is not the Japanese screen")
    check(title(binary, "unset", {"LANG": None}) == japanese, "no locale at all is not Japanese")


def rules_on_f1(binary):
    with Tessaro(binary, env=dict(NO_LOCALE, LANG="en_US.UTF-8")) as t:
        t.settle(0.3)
        before = t.shot()
        t.key("F1")
        first = t.wait_for(lambda s: s.pixel(100, 200) == BLACK and any(
            s.pixel(x, 46) == RED for x in range(8, 632)), what="the rules' first page")
        first.save_png(os.path.join(output_dir(), "e2e_rules_page1.png"))
        t.key("Right")
        second = t.wait_for(lambda s: s.pixel(100, 200) == BLACK and any(
            s.pixel(x, y) != first.pixel(x, y) for y in range(54, 380, 3) for x in range(16, 620, 3)),
            what="the rules' next page")
        second.save_png(os.path.join(output_dir(), "e2e_rules_page2.png"))
        t.key("Escape")
        after = t.wait_for(lambda s: s.pixel(75, 200) != BLACK, what="the title screen back")
        same = all(after.pixel(x, y) == before.pixel(x, y) for y in range(432) for x in range(640))
        check(same, "the title screen is not as it was before F1")
        t.close_and_expect_exit()


def test(binary):
    languages(binary)
    rules_on_f1(binary)


main(test)
