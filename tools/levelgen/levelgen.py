#!/usr/bin/env python3
"""Writes the match-3 engine files and the hundred levels under data/Game/Data/.

Deterministic: the same script always writes the same files. Run it from anywhere:
    python3 tools/levelgen/levelgen.py
The output is checked in; the build only copies it.
"""
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "data", "Game", "Data")

STAGE_LEVELS = [14, 20, 21, 22, 23]
FIGHT_CHIP = 1
CHIP_KINDS = 18
TILE = 56

# Chip colours: the buttons and the pictures tell the kinds apart by these.
CHIP_RGB = [
    (220, 40, 40), (40, 120, 230), (60, 190, 60), (240, 210, 40), (160, 60, 200), (240, 140, 30),
    (230, 230, 230), (40, 200, 200), (230, 90, 160), (120, 80, 40), (150, 220, 60), (30, 50, 140),
    (250, 120, 110), (110, 110, 120), (200, 170, 90), (90, 20, 60), (0, 140, 100), (250, 190, 220),
]


# --- the group-file form: tabs for depth, one blank after "=" and after each ",", strings quoted


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def open(self, name):
        self.lines.append("\t" * self.depth + name + " {")
        self.depth += 1

    def close(self):
        self.depth -= 1
        self.lines.append("\t" * self.depth + "}")

    def entry(self, name, *values):
        parts = []
        for v in values:
            if isinstance(v, str):
                assert '"' not in v and "{" not in v and "}" not in v and "=" not in v and "*" not in v
                parts.append('"' + v + '"')
            elif isinstance(v, float):
                text = ("%.3f" % v).rstrip("0")
                parts.append(text + "0" if text.endswith(".") else text)
            else:
                parts.append(str(int(v)))
        self.lines.append("\t" * self.depth + name + " = " + ", ".join(parts))

    def save(self, path):
        assert self.depth == 0
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="\n") as f:
            f.write("\n".join(self.lines) + "\n")


# --- engine files


def write_settings():
    w = Writer()
    w.open("settings")
    w.entry("size", TILE, TILE)
    w.entry("ChipShadowAlpha", 0.35)
    w.entry("ChipShadowAdx", 3)
    w.entry("ChipShadowAdy", 3)
    w.entry("isSideFallAvailable", 1)
    w.entry("isSlowFallAvailable", 0)
    w.entry("speedChip", 7)
    w.entry("speedFallChip", 7)
    w.entry("speedFallAcc", 0.4)
    w.entry("speedLandAcc", 0.5)
    w.entry("matchType", 0)
    w.entry("MinMove", 10, 10)
    w.close()
    w.save(os.path.join(OUT, "Match3Engine", "settings.txt"))


TILE_KINDS = [
    # id, picture, younger, older
    (1, "floor1", 0, 2),
    (2, "floor2", 1, 3),
    (3, "floor3", 2, 0),
    (4, "cover-ice", 0, 0),
    (5, "cover-moss", 0, 0),
]


def write_tiles():
    w = Writer()
    w.open("tiles")
    w.entry("i", len(TILE_KINDS))
    for n, (tid, pic, younger, older) in enumerate(TILE_KINDS, 1):
        w.open("tile%d" % n)
        w.entry("id", tid)
        w.entry("gfx", "[BDIR]gfx/Match3/Tiles/%s.png" % pic)
        w.entry("YoungerTile", younger)
        w.entry("OlderTile", older)
        w.entry("handle", 0, 0)
        w.close()
    w.close()
    w.save(os.path.join(OUT, "Match3Engine", "tiles.txt"))


CHIP_FRAMES = 4


def write_chips():
    w = Writer()
    w.open("chips")
    w.entry("i", CHIP_KINDS + 3)
    for cid in range(1, CHIP_KINDS + 1):
        w.open("chip%d" % cid)
        w.entry("id", cid)
        w.entry("rgb", *CHIP_RGB[cid - 1])
        w.entry("res", 0)
        w.entry("resQuantity", 0)
        w.open("anims")
        w.entry("i", 1)
        w.entry("standardAnim", 1)
        w.open("anim1")
        w.entry("id", 1)
        # A long rest on the plain frame, then a quick glint; the rest differs per kind so the
        # kinds never glint together.
        w.entry("frames", 6)
        w.entry("frame", 1, 2, 3, 4, 3, 2)
        w.entry("framesTime", 2200 + 130 * cid, 60, 60, 80, 60, 60)
        w.close()
        w.open("allFrames")
        w.entry("i", CHIP_FRAMES)
        w.entry("haveGFXShadows", 1)
        for k in range(1, CHIP_FRAMES + 1):
            w.entry("Frame%d" % k, "[BDIR]gfx/Match3/Chips/chip%d-%d.png" % (cid, k))
        w.close()
        w.open("allShadowFrames")
        w.entry("i", CHIP_FRAMES)
        for k in range(1, CHIP_FRAMES + 1):
            w.entry("Frame%d" % k, "[BDIR]gfx/Match3/Chips/chip%d-shadow-%d.png" % (cid, k))
        w.close()
        w.close()
        w.close()
    for n, (cid, pic, rgb) in enumerate(
        [(101, "cross", (255, 240, 160)), (102, "lightning", (160, 220, 255)), (103, "bomb", (255, 120, 40))],
        CHIP_KINDS + 1,
    ):
        w.open("chip%d" % n)
        w.entry("id", cid)
        w.entry("rgb", *rgb)
        w.entry("res", 0)
        w.entry("resQuantity", 0)
        w.entry("gfx", "[BDIR]gfx/Match3/Chips/%s.png" % pic)
        w.close()
    w.close()
    w.save(os.path.join(OUT, "Match3Engine", "chips.txt"))


OBSTACLE_KINDS = [
    # id, picture, lower, higher, type, non-match
    (1, "chain", 0, 2, 1, 0),
    (2, "chain-double", 1, 0, 1, 0),
    (3, "chest", 0, 0, 2, 1),
]


def write_obstacles():
    w = Writer()
    w.open("obstacles")
    w.entry("i", len(OBSTACLE_KINDS))
    for n, (oid, pic, lower, higher, typ, nonmatch) in enumerate(OBSTACLE_KINDS, 1):
        w.open("obst%d" % n)
        w.entry("id", oid)
        w.entry("gfx", "[BDIR]gfx/Match3/Obstacles/%s.png" % pic)
        w.entry("LowerObstacle", lower)
        w.entry("HigherObstacle", higher)
        w.entry("type", typ)
        w.entry("isNonMatch", nonmatch)
        w.close()
    w.close()
    w.save(os.path.join(OUT, "Match3Engine", "obstacles.txt"))


# --- board shapes: masks of rows x cols, True on the board


def shape_rect(rows, cols, rnd):
    return [[True] * cols for _ in range(rows)]


def shape_cut_corners(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    k = 1 if min(rows, cols) < 8 else 2
    for r in range(rows):
        for c in range(cols):
            d = min(r, rows - 1 - r) + min(c, cols - 1 - c)
            if d < k:
                m[r][c] = False
    return m


def shape_diamond(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    for r in range(rows):
        for c in range(cols):
            dr = abs(2 * r - (rows - 1)) / (rows - 1)
            dc = abs(2 * c - (cols - 1)) / (cols - 1)
            if dr + dc > 1.45:
                m[r][c] = False
    return m


def shape_ring(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    # A hole of two by two (or wider on even boards) in the middle.
    hr = [rows // 2 - 1, rows // 2] if rows % 2 == 0 else [rows // 2]
    hc = [cols // 2 - 1, cols // 2] if cols % 2 == 0 else [cols // 2]
    for r in hr:
        for c in hc:
            m[r][c] = False
    return m


def shape_pillars(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    for c in (2, cols - 3):
        for r in (rows // 2 - 1, rows // 2):
            m[r][c] = False
    return m


def shape_hourglass(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    mid = rows // 2
    for r in range(rows):
        inset = max(0, 2 - abs(r - mid)) if rows >= 8 else max(0, 1 - abs(r - mid))
        for c in range(inset):
            m[r][c] = False
            m[r][cols - 1 - c] = False
    return m


def shape_cross(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    kr = max(1, rows // 4)
    kc = max(1, cols // 4)
    for r in range(rows):
        for c in range(cols):
            if (r < kr or r >= rows - kr) and (c < kc or c >= cols - kc):
                m[r][c] = False
    return m


def shape_twin(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    mid = cols // 2
    cols_out = [mid] if cols % 2 else [mid - 1, mid]
    for c in cols_out:
        for r in range(0, rows - 3):
            m[r][c] = False
    return m


def shape_steps(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    for r in range(rows):
        for c in range(cols):
            if c + r < 2 or (cols - 1 - c) + (rows - 1 - r) < 2:
                m[r][c] = False
    return m


def shape_scatter(rows, cols, rnd):
    m = shape_rect(rows, cols, rnd)
    for _ in range(rows * cols // 12):
        r = rnd.randrange(1, rows - 1)
        c = rnd.randrange(1, cols // 2)
        m[r][c] = False
        m[r][cols - 1 - c] = False
    return m


SHAPES = [shape_rect, shape_cut_corners, shape_ring, shape_pillars, shape_diamond, shape_hourglass,
          shape_cross, shape_twin, shape_steps, shape_scatter]


def on(m, r, c):
    return 0 <= r < len(m) and 0 <= c < len(m[0]) and m[r][c]


def in_line(m, r, c):
    """The cell lies on three board cells in a row or a column, so a match can reach it."""
    for dr, dc in ((0, 1), (1, 0)):
        for start in (-2, -1, 0):
            if all(on(m, r + dr * (start + k), c + dc * (start + k)) for k in range(3)):
                return True
    return False


def connected(m):
    cells = [(r, c) for r in range(len(m)) for c in range(len(m[0])) if m[r][c]]
    if not cells:
        return False
    seen = {cells[0]}
    todo = [cells[0]]
    while todo:
        r, c = todo.pop()
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (r + dr, c + dc)
            if on(m, *n) and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen) == len(cells)


def clean(m):
    """Drops cells no match can reach until every cell can be matched."""
    changed = True
    while changed:
        changed = False
        for r in range(len(m)):
            for c in range(len(m[0])):
                if m[r][c] and not in_line(m, r, c):
                    m[r][c] = False
                    changed = True
    return m


def feedable(m, obst, creators):
    """Below a chip held by an obstacle, a side fall from a free cell diagonally above must reach
    each cell of the column run."""
    for r in range(len(m)):
        for c in range(len(m[0])):
            if not m[r][c]:
                continue
            rr = r - 1
            held = False
            while on(m, rr, c) and (rr + 1, c) not in creators:
                held = held or (rr, c) in obst
                rr -= 1
            if held and not any(on(m, r - 1, c + dc) and (r - 1, c + dc) not in obst for dc in (-1, 1)):
                return False
    return True


def chests_open(m, obst):
    """Every chest has a side neighbour whose chip can match, since that match opens it."""
    for (r, c), o in obst.items():
        if o == 3 and not any(
            on(m, r + dr, c + dc) and obst.get((r + dr, c + dc)) != 3
            for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))
        ):
            return False
    return True


# --- chips: no line of three at the start, at least one swap that makes one


def makes_line(chips, m, r, c):
    kind = chips[r][c]
    if kind == 0:
        return False
    for dr, dc in ((0, 1), (1, 0)):
        n = 1
        for s in (1, -1):
            rr, cc = r + dr * s, c + dc * s
            while on(m, rr, cc) and chips[rr][cc] == kind:
                n += 1
                rr += dr * s
                cc += dc * s
        if n >= 3:
            return True
    return False


def fill_chips(m, kinds, rnd):
    rows, cols = len(m), len(m[0])
    chips = [[0] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            if not m[r][c]:
                continue
            choices = kinds[:]
            rnd.shuffle(choices)
            for k in choices:
                chips[r][c] = k
                if not makes_line(chips, m, r, c):
                    break
    return chips


def count_moves(chips, m, movable):
    rows, cols = len(m), len(m[0])
    moves = 0
    for r in range(rows):
        for c in range(cols):
            for dr, dc in ((0, 1), (1, 0)):
                r2, c2 = r + dr, c + dc
                if not (on(m, r, c) and on(m, r2, c2) and movable[r][c] and movable[r2][c2]):
                    continue
                chips[r][c], chips[r2][c2] = chips[r2][c2], chips[r][c]
                if makes_line(chips, m, r, c) or makes_line(chips, m, r2, c2):
                    moves += 1
                chips[r][c], chips[r2][c2] = chips[r2][c2], chips[r][c]
    return moves


# --- levels


def stage_palette(stage):
    return [((stage - 1) * 3 + j) % CHIP_KINDS + 1 for j in range(9)]


def level_plan(stage, level):
    count = STAGE_LEVELS[stage - 1]
    p = (level - 1) / (count - 1)
    d = min(1.0, 0.08 + 0.18 * (stage - 1) + 0.2 * p)  # 0.08 at the first level, 1 at the last
    boss = level == count
    return p, d, boss


def board_size(stage, level, boss, rnd):
    if boss:
        return 6 + (stage >= 3), 8 + min(2, stage // 2)
    if stage == 1 and level <= 3:
        return 6 + level // 2, 6 + level // 2
    rows = rnd.randint(7, 8 if stage < 3 else 9)
    cols = rnd.randint(7, 8 if stage < 2 else 9)
    return rows, cols


def make_level(stage, level):
    rnd = random.Random(stage * 1000 + level)
    p, d, boss = level_plan(stage, level)
    for attempt in range(200):
        rows, cols = board_size(stage, level, boss, rnd)
        if stage == 1 and level <= 2:
            shape = shape_rect
        else:
            shape = SHAPES[(stage * 7 + level * 3 + attempt) % len(SHAPES)]
        m = clean(shape(rows, cols, rnd))
        if connected(m) and sum(map(sum, m)) >= 30:
            break
    else:
        raise SystemExit("no board for %d-%d" % (stage, level))
    cells = [(r, c) for r in range(rows) for c in range(cols) if m[r][c]]

    # Chip kinds: six early on, seven in the later stages; a boss fight always has the fight kind.
    k = 6 if d < 0.55 else 7
    palette = stage_palette(stage)
    kinds = rnd.sample(palette, k)
    if boss and FIGHT_CHIP not in kinds:
        kinds[rnd.randrange(k)] = FIGHT_CHIP

    # Creators: the top cell of every column run, so straight falls refill every cell.
    creators = [(r, c) for (r, c) in cells if not on(m, r - 1, c)]
    creator_set = set(creators)

    # Floors to clear: a growing share of the board, more of it twice.
    floor = {cell: 1 for cell in cells}
    dirty_share = 0.35 + 0.6 * d if not boss else 0.3 + 0.3 * d
    twice_share = 0.1 + 0.6 * d
    order = cells[:]
    rnd.shuffle(order)
    # Early boards clear a tidy middle patch; later ones anything.
    if d < 0.3:
        cr, cc = (rows - 1) / 2, (cols - 1) / 2
        order.sort(key=lambda rc: abs(rc[0] - cr) + abs(rc[1] - cc) + rnd.random() * 0.5)
    dirty = order[: max(6, int(len(cells) * dirty_share))]
    for cell in dirty:
        floor[cell] = 3 if rnd.random() < twice_share else 2

    # Covers, chains and chests come in one after another and thicken.
    cover = {}
    obst = {}
    free = [cell for cell in order if cell not in creator_set]
    rnd.shuffle(free)
    n_cover = int(len(cells) * max(0.0, d - 0.1) * 0.35) if (stage, level) >= (1, 4) else 0
    n_chain = int(len(cells) * max(0.0, d - 0.15) * 0.25) if (stage, level) >= (1, 7) else 0
    n_chest = int(len(cells) * max(0.0, d - 0.25) * 0.12) if (stage, level) >= (1, 10) else 0
    if boss:
        n_cover, n_chain, n_chest = n_cover // 2, n_chain // 2, n_chest // 2
    for cell in free[:n_cover]:
        cover[cell] = 4 if stage % 2 else 5
    # Obstacles one by one, each only where every held column can still be fed from the side.
    wanted = [2 if stage >= 3 and rnd.random() < d * 0.6 else 1 for _ in range(n_chain)] + [3] * n_chest
    for cell in free[n_cover:]:
        if not wanted:
            break
        obst[cell] = wanted[0]
        if feedable(m, obst, creator_set) and chests_open(m, obst):
            wanted.pop(0)
        else:
            del obst[cell]

    movable = [[on(m, r, c) and (r, c) not in obst for c in range(cols)] for r in range(rows)]
    for attempt in range(200):
        chips = fill_chips(m, kinds, rnd)
        # Chips under chests and chains never line up by themselves at the start.
        if all(not makes_line(chips, m, r, c) for (r, c) in cells) and count_moves(chips, m, movable) >= 3:
            break
    else:
        raise SystemExit("no chips for %d-%d" % (stage, level))

    work = sum(floor[cl] - 1 for cl in cells) + len(cover) + sum(2 if o == 2 else 1 for o in obst.values())
    per_unit = 7.0 - 3.5 * d
    seconds = int(round((90 + work * per_unit) / 10.0)) * 10
    seconds = max(120, min(600, seconds))
    if boss:
        seconds = 420

    w = Writer()
    w.open("level")
    w.open("data")
    w.entry("availableChips", " ".join(str(x) for x in kinds))
    w.entry("size", rows, cols)
    centre_y = 240 if boss else 410
    w.entry("position", 512 - cols * TILE // 2 + TILE // 2, centre_y - rows * TILE // 2 + TILE // 2)
    w.entry("time", seconds)
    w.entry("score", 0)
    w.close()
    w.open("tile")
    for r in range(rows):
        values = []
        for c in range(cols):
            if not m[r][c]:
                values.append("0")
                continue
            layers = str(floor[(r, c)])
            if (r, c) in cover:
                layers += "|%d" % cover[(r, c)]
            text = "%s %d" % (layers, chips[r][c])
            if (r, c) in obst:
                text += " %d" % obst[(r, c)]
            values.append(text)
        w.entry("row%d" % r, *values)
    w.close()
    w.open("creators")
    w.entry("i", len(creators))
    for n, (r, c) in enumerate(creators, 1):
        w.entry("c%d" % n, r, c)
    w.close()
    w.close()
    w.save(os.path.join(OUT, "levels", "stage-%d" % stage, "Level-%d.txt" % level))
    return rows, cols, len(cells), k, seconds, len(cover), len(obst)


def main():
    write_settings()
    write_tiles()
    write_chips()
    write_obstacles()
    verbose = "-v" in sys.argv
    for stage, count in enumerate(STAGE_LEVELS, 1):
        for level in range(1, count + 1):
            info = make_level(stage, level)
            if verbose:
                print("%d-%d: %dx%d, %d cells, %d kinds, %d s, %d covers, %d obstacles" % ((stage, level) + info))


if __name__ == "__main__":
    main()
