"""Art of the splash, menu, result, ending screens and the shared buttons."""
import math

from .core import asset, png_bytes, picture_size, output_scale, scaled_output
from .draw import (Canvas, INK, WHITE, CREAM, RED, ORANGE, YELLOW, PINK, PURPLE, BLUE, GREEN, GOLD, SKIN,
                   GRASS, WOOD, WATER, MARKER_FONT, ROUND_FONT, darker, lighter, frame_strip)
from . import animals, cast, icons, kit, things
from .pen import fitted
from .kit import small, out, round_button, pill, words, panel

TITLE_BLUE = (40, 110, 190)


# ---------------------------------------------------------------- backgrounds

@asset("gfx/SplashBackground.png")
def splash_background(name):
    c = Canvas(0, 0, 1024, 768)
    kit.meadow(c, seed=3, horizon=260, sun_at=(900, 660), clouds=False)
    # two clouds placed clear of the narrator's head, his raised hand and the title
    c.cloud(110, 690, 150, 60, seed=3)
    c.cloud(640, 650, 180, 70, seed=4)
    # a grassy knoll rising out of the meadow, where the narrator lands and stands
    knoll = [(334 + 420 * math.cos(math.radians(a)), 24 + 300 * math.sin(math.radians(a))) for a in range(30, 151, 3)]
    c.poly(knoll, GRASS)
    kit.river(c, 120, 60, seed=2)
    return out(c, 1024, 768, opaque=True)


@asset("gfx/BackgroundMenu.png")
def background_menu(name):
    c = Canvas(0, 0, 1024, 768)
    kit.meadow(c, seed=5, horizon=330, sun_at=(150, 578))      # below the Lulo logo, not behind it
    kit.river(c, 170, 70, seed=4)
    c.tree(16, 230, 300, seed=1)                 # off to the side, not behind Paruk
    c.tree(960, 230, 320, seed=2)
    c.grass_tufts(0, 1024, 110, n=40, seed=3)
    return out(c, 1024, 768, opaque=True)


@asset("gfx/BackgroundNotif.png")
def background_notif(name):
    """Full-screen panel behind the menu's panels, results and ending."""
    c = Canvas(0, 0, 1024, 768)
    c.gradient(0, 0, 1024, 768, (255, 236, 200), (255, 214, 170))
    for i in range(0, 1100, 64):
        for j in range(0, 800, 64):
            if (i // 64 + j // 64) % 2 == 0:
                c.circle(i + 16, j + 16, 10, (255, 226, 190))
    c.rrect(14, 14, 996, 740, 40, None, outline=(240, 170, 100), width=10)
    return out(c, 1024, 768, opaque=True)


# ---------------------------------------------------------------- splash

@asset("gfx/LogoQuelo.png")
def logo_quelo(name):
    c = small(110, 70)
    c.rrect(4, 4, 102, 62, 24, (90, 160, 230), outline=WHITE, width=4)
    c.text("Quelo", 55, 36, 28, fill=WHITE, path=ROUND_FONT)
    return out(c, 110, 70)


@asset("gfx/LogoLulo.png")
def logo_lulo(name):
    c = small(160, 100)
    c.rrect(4, 6, 152, 88, 40, (250, 170, 70), outline=WHITE, width=5)
    fitted(c, icons.book, 38, 50, w=50, h=44)           # the book keeps to the left, clear of the word
    c.text("Lulo", 106, 52, 36, fill=WHITE, path=MARKER_FONT, stroke=3, stroke_fill=(200, 110, 40))
    return out(c, 160, 100)


def _title(w, h, scale=1.0):
    c = small(w, h)
    c.text("The Legend of", w / 2, h * 0.74, 46 * scale, fill=ORANGE, path=MARKER_FONT, stroke=6)
    c.text("Lake Paruk", w / 2, h * 0.36, 104 * scale, fill=TITLE_BLUE, path=MARKER_FONT, stroke=9)
    cast.fish(c, w * 0.9, h * 0.72, 80 * scale, angle=10)
    c.shadow(blur=4, offset=(0, -5), alpha=110)
    return c


@asset("gfx/SplashTitle.png")
def splash_title(name):
    # Narrower than the menu's title: the narrator stands just left of it.
    return out(_title(480, 200, scale=0.78), 480, 200)


@asset("gfx/Title.png")
def title(name):
    return out(_title(640, 250), 640, 250)


def lulo_figure(w, h, mouth_open=False, wave=False):
    """Lulo, the narrator: a child with a big storybook."""
    c = small(w, h)
    p = cast.LULO
    cx = w / 2
    body_top = h * 0.56
    cast.legs(c, p, cx, h * 0.02, h * 0.14, w * 0.1, width=w * 0.09)
    cast.shirt(c, p, cx - w * 0.22, h * 0.14, w * 0.44, body_top - h * 0.14, r=w * 0.12)
    arm_y = body_top - h * 0.06
    arm_w = w * 0.085
    cast.arm(c, p, (cx - w * 0.18, arm_y), (cx - w * 0.34, arm_y + (h * 0.22 if wave else -h * 0.14)),
             width=arm_w)
    # the other arm comes down behind the open book, and its hand holds the book up under the spine
    book_x, book_y, book_h = cx + w * 0.12, h * 0.32, h * 0.26
    hand = (book_x, book_y - book_h * 0.4)
    cast.arm(c, p, (cx + w * 0.18, arm_y), hand, width=arm_w, with_hand=False)
    fitted(c, icons.book, book_x, book_y, w=w * 0.46, h=book_h)
    c.circle(*hand, arm_w * 0.56, p.skin, outline=cast.outline(p.skin), width=2)
    # the second frame opens the mouth, as if Lulo were talking
    cast.bust(c, p, cx, body_top, h * 0.74, h * 0.17, mood="talk" if mouth_open else "smile")
    c.shadow(blur=4, alpha=60)
    return c


@asset("gfx/SplashLulo.png")
def splash_lulo(name):
    return out(lulo_figure(280, 340, wave=True), 280, 340)


@asset("gfx/SplashBar.png")
def splash_bar(name):
    # Centred 65 units below the filling bar: the track sits in the top part
    # (over the full bar at y 224) and the word "Loading" below it.
    w, h = 640, 180
    c = small(w, h)
    c.rrect(8, h - 90 + 8, w - 16, 64, 32, (120, 80, 50))
    c.rrect(14, h - 90 + 14, w - 28, 52, 26, (255, 240, 215))
    c.text("Loading...", w / 2, 44, 40, fill=(250, 140, 60), path=MARKER_FONT, stroke=4)
    return out(c, w, h)


@asset("gfx/SplashBarFull.png")
def splash_bar_full(name):
    w, h = 600, 40
    c = small(w, h)
    c.rrect(2, 2, w - 4, h - 4, 18, (120, 200, 90))
    c.rrect(10, h * 0.55, w - 20, h * 0.25, 6, (170, 230, 140))
    return out(c, w, h)


def star_image(size, fill=GOLD):
    c = small(size, size)
    kit.star(c, size / 2, size / 2 - 2, size / 2 - 4, darker(fill, 0.8), outline=None)
    kit.star(c, size / 2, size / 2 + 1, size / 2 - 6, fill, outline=WHITE, width=3)
    c.circle(size * 0.42, size * 0.6, size * 0.07, lighter(fill, 0.7))
    return c


@asset("gfx/SplashStar.png")
def splash_star(name):
    return out(star_image(80), 80, 80)


# ---------------------------------------------------------------- menu

# The fish (CharaB) hangs from the rod's tip at (46, 398) and swings 30 degrees towards
# Paruk: it hangs on a short line, high in its picture, and Paruk stands to the right
# of it with his head and hat below the lowest point of its swing.
PARUK_X = 96


@asset("gfx/CharaA.png")
def chara_a(name):
    """Paruk with his rod held up (the fish on its line is CharaB)."""
    c = Canvas(0, 100, 160, 420)
    x = PARUK_X
    cast.legs(c, cast.PARUK, x, 104, 36, 14, width=20)
    cast.shirt(c, cast.PARUK, x - 38, 132, 76, 98, r=24)
    cast.arm(c, cast.PARUK, (x + 28, 216), (135, 270), width=20)   # up to the rod, under the brim
    c.line([(135, 270), (46, 404)], WOOD, 6)                      # the rod, tip at CharaB's top
    cast.bust(c, cast.PARUK, x, 230, 264, 33, mood="happy", look=-1)
    cast.hat(c, x, 264 + 33 * 0.8, 90, 32)
    return png_bytes(c.sprite((77, 256), size=picture_size(name)))


@asset("gfx/CharaB.png")
def chara_b(name):
    """The fish on the end of the line, swinging from the rod's tip."""
    w, h = 70, 150
    c = small(w, h)
    c.line([(35, h - 2), (35, 136)], (90, 90, 90), 3)
    cast.fish(c, 35, 108, 58, angle=-90, flip=True)   # hooked by the mouth, head up
    return out(c, w, h)


@asset("gfx/CharaC.png")
def chara_c(name):
    """The woman who was a fish, laughing."""
    c = Canvas(740, 100, 1000, 430)
    w = cast.WIFE
    k = 0.68          # as tall as Paruk across the river: her figure keeps to the lower part of its picture

    def at(x, y):
        return (872 + (x - 872) * k, 108 + (y - 108) * k)

    cast.skirt(c, w, 872, 108, 124 * k, at(0, 270)[1], 80 * k)
    cast.shirt(c, w, *at(830, 250), 84 * k, 90 * k, r=28 * k)
    cast.arm(c, w, at(840, 326), at(800, 372), width=15)         # a hand up, waving as she laughs
    cast.arm(c, w, at(904, 326), at(940, 262), width=15)
    neck_y = at(0, 340)[1]
    cast.bust(c, w, 872, neck_y, neck_y + 32, 27, mood="laugh")
    return png_bytes(c.sprite((872, 256), size=picture_size(name)))


@asset("gfx/ButtonBermain.png")
def button_bermain(name):
    return out(pill(230, 110, (240, 120, 80), "Play", size=50, icon=icons.die), 230, 110)


@asset("gfx/ButtonCerita.png")
def button_cerita(name):
    return out(pill(230, 110, (90, 170, 230), "Story", size=50, icon=icons.book), 230, 110)


def gear(c, cx, cy, r):
    """An icon drawer for round_button: a white cog with eight square teeth (rounded blobs read as a flower)."""
    pts = []
    for i in range(8):
        for da, k in ((-15, 0.46), (-9, 0.66), (9, 0.66), (15, 0.46)):
            a = math.radians(i * 45 + da)
            pts.append((cx + math.cos(a) * r * k, cy + math.sin(a) * r * k))
    c.poly(pts, WHITE)
    c.circle(cx, cy, r * 0.48, WHITE)
    c.circle(cx, cy, r * 0.2, (150, 120, 200))


@asset("gfx/ButtonMenu.png")
def button_menu(name):
    return out(round_button(90, (150, 120, 200), draw_icon=gear), 90, 90)


def cross(reach, thickness):
    """An icon drawer for round_button: a white X."""
    def draw(c, cx, cy, r):
        d = r * reach
        c.line([(cx - d, cy - d), (cx + d, cy + d)], WHITE, r * thickness)
        c.line([(cx - d, cy + d), (cx + d, cy - d)], WHITE, r * thickness)
    return draw


@asset("gfx/ButtonClose.png")
def button_close(name):
    return out(round_button(84, (235, 90, 80), draw_icon=cross(0.42, 0.26)), 84, 84)


@asset("gfx/Speaker.png")
def speaker(name):
    c = small(90, 90)
    c.circle(45, 45, 42, (255, 250, 235), outline=(240, 170, 100), width=4)
    fitted(c, icons.speaker, 47, 45, w=56, h=52, color=BLUE, wave=BLUE)
    return out(c, 90, 90)


@asset("gfx/BarAudio.png")
def bar_audio(name):
    c = small(640, 44)
    c.rrect(2, 2, 636, 40, 20, (150, 110, 80))
    c.rrect(8, 8, 624, 28, 14, (255, 240, 215))
    return out(c, 640, 44)


@asset("gfx/BarAudioFull.png")
def bar_audio_full(name):
    c = small(640, 44)
    c.rrect(8, 8, 624, 28, 14, (250, 160, 70))
    c.rrect(16, 24, 608, 8, 4, (255, 200, 130))
    return out(c, 640, 44)


@asset("gfx/SoundCursor.png")
def sound_cursor(name):
    c = small(56, 64)
    c.circle(28, 30, 25, darker(BLUE, 0.7))
    c.circle(28, 33, 25, BLUE, outline=WHITE, width=4)
    c.circle(22, 40, 7, lighter(BLUE, 0.5))
    return out(c, 56, 64)


@asset("gfx/ButtonMusikOn.png", "gfx/ButtonMusikOff.png")
def button_musik(name):
    on = name.endswith("On.png")

    def icon(c, cx, cy, r):
        fitted(c, icons.note, cx, cy, w=r * 1.1, h=r * 1.1)
        if not on:
            c.line([(cx - r * 0.6, cy - r * 0.6), (cx + r * 0.6, cy + r * 0.6)], (220, 50, 50), r * 0.18)
    return out(round_button(120, (100, 190, 110) if on else (160, 160, 160), draw_icon=icon), 120, 120)


@asset("gfx/ButtonRate.png")
def button_rate(name):
    # a white star: a gold one would vanish into the gold button
    return out(round_button(120, (250, 190, 60), icon=icons.white_star), 120, 120)


@asset("gfx/ButtonMail.png")
def button_mail(name):
    return out(round_button(120, (90, 170, 230), icon=icons.envelope), 120, 120)


@asset("gfx/ButtonMore.png")
def button_more(name):
    def dots(c, cx, cy, r):
        for dx in (-0.4, 0, 0.4):
            c.circle(cx + dx * r, cy, r * 0.14, WHITE)
    return out(round_button(120, (240, 120, 150), draw_icon=dots), 120, 120)


@asset("gfx/TeksQueloCom.png")
def teks_quelo_com(name):
    return out(words("www.quelo.com", 420, 60, 38, (90, 110, 160), path=ROUND_FONT), 420, 60)


@asset("gfx/TeksSetting.png")
def teks_setting(name):
    return out(words("Settings", 380, 90, 70, TITLE_BLUE), 380, 90)


@asset("gfx/TitlePermainan.png")
def title_permainan(name):
    return out(words("Let's Play!", 500, 110, 84, (240, 110, 70)), 500, 110)


@asset("gfx/TeksReview.png")
def teks_review(name):
    return out(words("Do you like this book?\nPlease give us a review!", 720, 160, 50, (90, 80, 150),
                     path=ROUND_FONT), 720, 160)


@asset("gfx/ButtonReview.png")
def button_review(name):
    return out(pill(230, 100, (250, 180, 50), "Review", size=44, icon=icons.star), 230, 100)


@asset("gfx/ButtonKeluar.png")
def button_keluar(name):
    return out(pill(230, 100, (235, 100, 90), "Exit", size=44, icon=icons.waving_hand), 230, 100)


@asset("gfx/GlowPreviewScene.png")
def glow_preview(name):
    s = 300
    c = small(s, s)
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11)
        col = (255, 230, 120, 150) if i % 2 == 0 else (255, 200, 90, 120)
        c.poly([(s / 2, s / 2), (s / 2 + math.cos(a0) * s / 2, s / 2 + math.sin(a0) * s / 2),
                (s / 2 + math.cos(a1) * s / 2, s / 2 + math.sin(a1) * s / 2)], col)
    c.circle(s / 2, s / 2, s * 0.36, (255, 240, 170, 200))
    return out(c, s, s)


@asset("gfx/PanelButtonStory.png")
def panel_button_story(name):
    return out(panel(200, 620, (255, 250, 235), (120, 180, 230)), 200, 620)


@asset("gfx/ButtonHomeStory.png")
def button_home_story(name):
    return out(round_button(120, (240, 120, 80), draw_icon=house), 120, 120)


def two_line_button(w, h, color, line1, line2, icon):
    c = small(w, h)
    c.rrect(4, 2, w - 8, h - 8, 30, darker(color, 0.7))
    c.rrect(4, 8, w - 8, h - 12, 30, color, outline=WHITE, width=4)
    fitted(c, icon, w / 2, h * 0.67, w=h * 0.44, h=h * 0.4)
    c.text(line1 + "\n" + line2, w / 2, h * 0.27, 24, fill=WHITE, stroke=3, stroke_fill=darker(color, 0.6),
           spacing=0)
    return c


@asset("gfx/ButtonOtomatis.png")
def button_otomatis(name):
    return out(two_line_button(170, 160, (100, 180, 110), "Read", "to me", icons.speaker), 170, 160)


@asset("gfx/ButtonBacaSendiri.png")
def button_baca_sendiri(name):
    return out(two_line_button(170, 160, (90, 150, 230), "Read", "by myself", icons.hand), 170, 160)


GAME_ICONS = {
    1: ("Stickers", animals.rabbit, (250, 150, 80)),   # one of the book's stickers
    2: ("Words", icons.letter_tiles, (90, 170, 230)),
    3: ("Puzzle", icons.puzzle_piece, (150, 120, 210)),
    4: ("Catch", things.apple, (100, 190, 110)),     # the apple the game drops, drawn by its own model
}


@asset(*["gfx/ButtonPermainan%d.png" % i for i in range(1, 5)])
def button_permainan(name):
    i = int(name[-5])
    label, icon, color = GAME_ICONS[i]
    w, h = 210, 230
    c = small(w, h)
    c.rrect(6, 4, w - 12, h - 10, 40, darker(color, 0.7))
    c.rrect(6, 10, w - 12, h - 14, 40, color, outline=WHITE, width=6)
    c.circle(w / 2, h * 0.6, 64, lighter(color, 0.45))
    fitted(c, icon, w / 2, h * 0.6, w=92, h=92)
    c.text(label, w / 2, 44, 38, fill=WHITE, path=MARKER_FONT, stroke=4, stroke_fill=darker(color, 0.55))
    return out(c, w, h)


# ---------------------------------------------------------------- story page buttons and panel

@asset("gfx/PanelStory.png")
def panel_story(name):
    w, h = 920, 122
    c = small(w, h)
    c.rrect(4, 2, w - 8, h - 6, 30, (200, 160, 110, 200))
    c.rrect(4, 6, w - 8, h - 10, 30, (255, 250, 235, 235), outline=(240, 190, 120), width=5)
    return out(c, w, h)


def arrow(c, cx, cy, r, left=False):
    s = -1 if left else 1
    c.poly([(cx + s * r * 0.55, cy), (cx - s * r * 0.15, cy + r * 0.5), (cx - s * r * 0.15, cy + r * 0.18),
            (cx - s * r * 0.55, cy + r * 0.18), (cx - s * r * 0.55, cy - r * 0.18),
            (cx - s * r * 0.15, cy - r * 0.18), (cx - s * r * 0.15, cy - r * 0.5)], WHITE)


def house(c, cx, cy, r):
    """An icon drawer for round_button: a white house with an orange door, the home buttons' sign."""
    c.poly([(cx - r * 0.6, cy + r * 0.02), (cx, cy + r * 0.58), (cx + r * 0.6, cy + r * 0.02)], WHITE)
    c.rect(cx - r * 0.4, cy - r * 0.5, r * 0.8, r * 0.56, WHITE)
    c.rect(cx - r * 0.12, cy - r * 0.5, r * 0.24, r * 0.34, (240, 120, 80))


@asset("gfx/ButtonHome.png")
def button_home(name):
    return out(round_button(90, (240, 120, 80), draw_icon=house), 90, 90)


@asset("gfx/ButtonNext.png")
def button_next(name):
    return out(round_button(90, (100, 190, 110), draw_icon=lambda c, x, y, r: arrow(c, x, y, r)), 90, 90)


@asset("gfx/ButtonPrev.png")
def button_prev(name):
    return out(round_button(90, (100, 190, 110), draw_icon=lambda c, x, y, r: arrow(c, x, y, r, left=True)),
               90, 90)


@asset("gfx/ButtonVoice1.png", "gfx/ButtonVoice2.png")
def button_voice(name):
    on = name.endswith("1.png")

    return out(round_button(80, (90, 170, 230) if on else (160, 160, 160),
                            icon=icons.speaker if on else icons.muted_speaker), 80, 80)


@asset("gfx/ButtonNaration1.png", "gfx/ButtonNaration2.png")
def button_naration(name):
    shown = name.endswith("2.png")   # index 1 = the panel is shown

    def icon(c, cx, cy, r):
        c.rrect(cx - r * 0.5, cy - r * 0.42, r, r * 0.84, 6, WHITE)
        for k in range(3):
            c.line([(cx - r * 0.34, cy + r * (0.2 - 0.2 * k)), (cx + r * 0.34, cy + r * (0.2 - 0.2 * k))],
                   (120, 120, 120), 3)
        if not shown:
            c.line([(cx - r * 0.6, cy - r * 0.6), (cx + r * 0.6, cy + r * 0.6)], (220, 50, 50), r * 0.16)
    return out(round_button(80, (250, 170, 60) if shown else (160, 160, 160), draw_icon=icon), 80, 80)


# ---------------------------------------------------------------- result screen

@asset("gfx/ResultsDialogBox.png")
def results_dialog(name):
    return out(panel(920, 520, (255, 250, 235), (120, 180, 230), radius=50, width=10), 920, 520)


@asset("gfx/ResultsTitle.png")
def results_title(name):
    return out(words("Well Done!", 520, 120, 92, (240, 110, 70)), 520, 120)


@asset("gfx/ResultsPanelSkordanBintang.png")
def results_panel(name):
    w, h = 560, 180
    c = small(w, h)
    c.rrect(4, 4, w - 8, h - 8, 40, (230, 240, 255), outline=(150, 190, 235), width=6)
    return out(c, w, h)


@asset("gfx/ResultsBintangGold.png")
def bintang_gold(name):
    return out(star_image(96), 96, 96)


@asset("gfx/ResultsBintangAbu.png")
def bintang_abu(name):
    return out(star_image(96, fill=(200, 200, 205)), 96, 96)


@asset("gfx/ResultsButtonMainLagi.png")
def results_main_lagi(name):
    def icon(c, cx, cy, r):
        # a circular arrow running clockwise, its head at the top right
        a0, rr = 64, r * 0.45
        c.line(c.arc_path(cx, cy, rr, a0 + 14, a0 + 300), WHITE, r * 0.18)
        a = math.radians(a0)
        ux, uy = math.cos(a), math.sin(a)          # out from the centre
        tx, ty = uy, -ux                           # clockwise along the circle
        px, py = cx + rr * ux, cy + rr * uy
        c.poly([(px + tx * r * 0.3, py + ty * r * 0.3), (px + ux * r * 0.26, py + uy * r * 0.26),
                (px - ux * r * 0.26, py - uy * r * 0.26)], WHITE)
    return out(round_button(110, (100, 190, 110), draw_icon=icon), 110, 110)


@asset("gfx/ResultsButtonMenu.png")
def results_menu(name):
    def icon(c, cx, cy, r):
        for k in (-1, 0, 1):
            c.line([(cx - r * 0.4, cy + k * r * 0.3), (cx + r * 0.4, cy + k * r * 0.3)], WHITE, r * 0.16)
    return out(round_button(110, (240, 120, 80), draw_icon=icon), 110, 110)


RATINGS = {1: ("Try Again!", (150, 150, 170)), 2: ("Good!", (90, 170, 230)), 3: ("Great!", (100, 180, 100)),
           4: ("Super!", (240, 140, 60)), 5: ("Perfect!", (230, 80, 120))}


@asset(*["gfx/ResultsHasil%d.png" % i for i in range(1, 6)])
def results_hasil(name):
    # Shown at scale 0.7 inside the 560 x 180 score panel.
    text, color = RATINGS[int(name[-5])]
    return out(words(text, 700, 220, 140, color), 700, 220)


# ---------------------------------------------------------------- ending

@asset("gfx/PanelTamat.png")
def panel_tamat(name):
    return out(panel(820, 600, (255, 252, 240), (250, 180, 90), radius=50, width=10), 820, 600)


@asset("gfx/Tamat.png")
def tamat(name):
    return out(words("The End", 420, 110, 90, (240, 110, 70)), 420, 110)


@asset("gfx/TamatLulo.png")
def tamat_lulo(name):
    frames = [lulo_figure(196, 233, mouth_open=m, wave=m).sprite((98, 116.5), size=(196, 233))
              for m in (False, True)]
    return png_bytes(frame_strip(frames, 2))


def nenek_frame(open_mouth):
    w, h = 303, 345
    c = small(w, h)
    p = cast.GRANNY
    cast.skirt(c, p, 150, 16, 170, 130, 130)
    cast.shirt(c, p, 86, 110, 128, 90, r=40)
    c.line([(250, 20), (240, 200)], WOOD, 9)                     # walking stick
    cast.arm(c, p, (100, 180), (52, 104), width=28)
    cast.arm(c, p, (200, 180), (240, 150), width=28)
    cast.bust(c, p, 150, 200, 254, 58, mood="talk" if open_mouth else "smile")
    return c.sprite((w / 2, h / 2), size=(w, h))


@asset("gfx/TamatNenek.png")
def tamat_nenek(name):
    return png_bytes(frame_strip([nenek_frame(False), nenek_frame(True)], 2))


# ---------------------------------------------------------------- game feedback shared by the games

@asset("gfx/PanelTimer.png")
def panel_timer(name):
    # The time label (left-aligned from x 75, centred at y 30) is its child.
    w, h = 240, 64
    c = small(w, h)
    c.rrect(2, 2, w - 4, h - 4, 28, (255, 250, 235), outline=(90, 170, 230), width=5)
    fitted(c, icons.alarm_clock, 38, 32, w=46, h=48)
    return out(c, w, h)


@asset("gfx/PanelScore.png")
def panel_score(name):
    # The score label (right-aligned, ending at x 175, centred at y 30) is its child.
    w, h = 240, 64
    c = small(w, h)
    c.rrect(2, 2, w - 4, h - 4, 28, (255, 250, 235), outline=(250, 170, 60), width=5)
    fitted(c, icons.star, 206, 32, w=46, h=46)
    return out(c, w, h)


# The word game shows its mark and points where a letter was dropped, over the letter
# and its neighbours, while the word completes. The mark rings the letter, its middle
# left clear, with its sign on a badge off the corner; the points stand in the top of
# their picture, so they have risen clear of the letter a tenth of a second after the drop.
MARK_RING = 46


def drop_mark(color, sign):
    """A ring in `color` round a see-through middle, and a badge carrying `sign(c, cx, cy, r)`."""
    s = 120
    c = small(s, s)
    c.circle(s / 2, s / 2, MARK_RING, None, outline=WHITE, width=11)
    c.circle(s / 2, s / 2, MARK_RING, None, outline=color, width=6)
    bx = by = s / 2 + 42
    c.circle(bx, by - 2, 16, darker(color, 0.7))
    c.circle(bx, by, 16, color, outline=WHITE, width=3)
    sign(c, bx, by, 16)
    return out(c, s, s)


def tick(c, cx, cy, r):
    """An icon drawer: a white tick."""
    c.line([(cx - r * 0.45, cy), (cx - r * 0.1, cy - r * 0.38), (cx + r * 0.5, cy + r * 0.4)], WHITE, r * 0.22)


@asset("gfx/Benar.png")
def benar(name):
    return drop_mark((100, 190, 110), tick)


@asset("gfx/Salah.png")
def salah(name):
    return drop_mark((235, 90, 80), cross(0.4, 0.22))


@asset("gfx/PoinPlus10.png")
def poin_plus(name):
    return out(words("+10", 130, 76, 40, (90, 180, 80), cy=56), 130, 76)


@asset("gfx/PoinMinus2.png")
def poin_minus(name):
    return out(words("-2", 110, 76, 40, (230, 80, 70), cy=56), 110, 76)


@asset(*["gfx/PreviewScene%d.png" % i for i in range(1, 10)])
def preview_scene(name):
    """A thumbnail of the story page, in a rounded white frame."""
    from .sheet import compose_page
    from PIL import Image, ImageDraw
    page = int(name[-5])
    w, h = 230, 174
    k = output_scale()
    with scaled_output(1):  # the whole page at 1x has pixels to spare for a thumbnail at either scale
        page_shot = compose_page(page, with_ui=False, fresh=True)
    shot = page_shot.convert("RGB").resize(((w - 16) * k, (h - 16) * k), Image.Resampling.LANCZOS)
    mask = Image.new("L", shot.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, shot.width - 1, shot.height - 1], radius=18 * k, fill=255)
    c = small(w, h)
    c.rrect(0, 0, w, h, 26, WHITE, outline=(240, 170, 100), width=4)
    img = c.sprite((w / 2, h / 2), size=(w, h))
    img.paste(shot, (8 * k, 8 * k), mask)
    ImageDraw.Draw(img).text(((w - 22) * k, (h - 24) * k), str(page), fill=(240, 120, 80), anchor="mm",
                             font=__import__("assetgen.draw", fromlist=["font"]).font(MARKER_FONT, 30 * k),
                             stroke_width=3 * k, stroke_fill=(255, 255, 255))
    return png_bytes(img)
