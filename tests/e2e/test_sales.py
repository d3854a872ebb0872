"""Exclusive Sales in the real window: a person (BLUE) against the computer (RED) over
five rounds, from the menu through every option screen to the replay question and back
to the title."""
import os
import time

from harness import Tessaro, check, main, output_dir

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
CYAN, MAGENTA, YELLOW = (0, 255, 255), (255, 0, 255), (255, 255, 0)


def state_at(x, y):
    return 64 * x + 40, 72 * y + 36


def centre_of(shot, x, y):
    return shot.pixel(64 * x + 40, 72 * y + 28)


def red_states(shot):
    """States showing RED's office or monopoly."""
    return [(x, y) for x in range(6) for y in range(6)
            if MAGENTA in (centre_of(shot, x, y), shot.pixel(64 * x + 43, 72 * y + 28))]


def game(binary):
    with Tessaro(binary) as t:
        t.click(450, 250)
        shot = t.wait_for(lambda s: s.pixel(200, 160) == WHITE and s.pixel(440, 310) == WHITE,
                          what="the game's title screen")
        check(any(shot.pixel(x, y) == (255, 0, 0) for x in range(230, 400) for y in range(32, 68)),
              "no red title")
        t.click(320, 185)
        t.wait_for(lambda s: s.pixel(60, 132) == WHITE and s.pixel(380, 324) == WHITE,
                   what="the who-plays-first screen")
        t.click(220, 153)  # BLUE a person, RED the computer
        t.wait_for(lambda s: s.pixel(452, 85) == WHITE and s.pixel(552, 401) == WHITE,
                   what="the strength screen")
        t.click(500, 99)  # strength 9
        t.wait_for(lambda s: s.pixel(180, 85) == WHITE and s.pixel(452, 85) == BLACK,
                   what="the rounds screen")
        t.click(227, 99)  # 5 rounds
        t.wait_for(lambda s: s.pixel(390, 150) == WHITE, what="the sales-power question")
        t.click(450, 175)
        shot = t.wait_for(lambda s: s.pixel(8, 1) == YELLOW and s.pixel(392, 431) == YELLOW,
                          what="the board")
        check(any(shot.pixel(x, y) == YELLOW for x in range(440, 570) for y in range(206, 224)),
              "no click prompt on BLUE's first turn")

        # BLUE opens an office in a state RED does not hold, once a turn, until the end.
        order = [(2, 2), (3, 3), (2, 4), (4, 2), (1, 1), (4, 4), (0, 3), (3, 0), (5, 5), (0, 0)]
        order += [(x, y) for y in range(6) for x in range(6) if (x, y) not in order]
        offices = 0
        for _ in range(5):
            shot = t.shot()
            if shot.pixel(470, 276) == WHITE:
                break
            free = [(x, y) for x, y in order if (x, y) not in red_states(shot)
                    and centre_of(shot, x, y) != CYAN]
            check(free, "no free state for BLUE")
            x, y = free[0]
            t.click(*state_at(x, y))
            t.wait_for(lambda s: centre_of(s, x, y) == CYAN, timeout=5.0, what="BLUE's office")
            offices += 1
            time.sleep(0.2)  # the computer's reply comes straight after
            if offices == 1:
                shot = t.shot()
                check(red_states(shot), "RED did not reply")
                shot.save_png(os.path.join(output_dir(), "e2e_sales_round2.png"))
        shot = t.wait_for(lambda s: s.pixel(470, 276) == WHITE and s.pixel(574, 376) == WHITE,
                          what="the replay question")
        shot.save_png(os.path.join(output_dir(), "e2e_sales_end.png"))
        check(not any(shot.pixel(x, y) == YELLOW for x in range(440, 630) for y in range(206, 224)),
              "the click prompt is still there at the end")
        t.click(520, 356)
        t.wait_title_screen("the title screen again")
        t.close_and_expect_exit()


main(game)
