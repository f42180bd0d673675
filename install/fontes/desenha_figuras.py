#!/usr/bin/env python3
"""Draws the program's pictures (the emblem Brasao.bmp and the button icons) into ../Icones.

Run once by hand when a picture changes; the pictures themselves are kept in the repository.
"""
import math
import os
import struct

N = 32  # icon size


def canvas(n, bg=(0, 0, 0, 0)):
    return [[bg for _ in range(n)] for _ in range(n)]


def fill(img, inside, color):
    n = len(img)
    for y in range(n):
        for x in range(n):
            if inside(x + 0.5, y + 0.5):
                img[y][x] = color


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, w):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= w * w
    return inside


def star(cx, cy, r_out, r_in, points=5):
    verts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / points
        verts.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(x, y):
        c = False
        j = len(verts) - 1
        for i in range(len(verts)):
            xi, yi = verts[i]
            xj, yj = verts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return inside


def shield(n):
    def inside(x, y):
        u, v = x / n, y / n
        if v < 0.1 or u < 0.12 or u > 0.88:
            return False
        if v <= 0.55:
            return True
        # the lower part narrows to a point
        half = 0.38 * math.sqrt(max(0.0, 1 - ((v - 0.55) / 0.37) ** 2))
        return abs(u - 0.5) <= half
    return inside


GREEN, RED, WHITE = (30, 150, 40, 255), (200, 30, 30, 255), (255, 255, 255, 255)
BLUE, YELLOW, GREY = (20, 60, 160, 255), (250, 200, 20, 255), (90, 90, 90, 255)
BROWN = (130, 80, 30, 255)


def icons():
    out = {}
    img = canvas(N); fill(img, circle(16, 16, 14), GREEN)
    fill(img, segment(9, 16, 14, 22, 2.2), WHITE); fill(img, segment(14, 22, 24, 10, 2.2), WHITE)
    out["Confirma.ico"] = img
    img = canvas(N); fill(img, circle(16, 16, 14), RED)
    fill(img, segment(10, 10, 22, 22, 2.4), WHITE); fill(img, segment(22, 10, 10, 22, 2.4), WHITE)
    out["Cancela.ico"] = img
    img = canvas(N); fill(img, circle(16, 16, 14), RED)
    fill(img, rect(14, 7, 18, 19), WHITE); fill(img, circle(16, 24, 2.3), WHITE)
    out["Erro.ico"] = img
    img = canvas(N); fill(img, rect(8, 9, 24, 28), GREY); fill(img, rect(6, 5, 26, 8), GREY)
    fill(img, rect(13, 2, 19, 5), GREY)
    for x in (12, 16, 20):
        fill(img, rect(x - 0.8, 12, x + 0.8, 25), WHITE)
    out["Exclui.ico"] = img
    img = canvas(N); fill(img, rect(6, 3, 26, 29), GREY); fill(img, rect(7, 4, 25, 28), WHITE)
    fill(img, lambda x, y: x >= 19 and y <= 10 and (x - 19) > (y - 4), (0, 0, 0, 0))
    fill(img, segment(19, 4, 19, 10, 0.8), GREY); fill(img, segment(19, 10, 25, 10, 0.8), GREY)
    fill(img, star(16, 19, 6, 2.5), YELLOW)
    out["Novo.ico"] = img
    img = canvas(N); fill(img, ring(16, 16, 11, 14), GREEN)
    fill(img, segment(10, 16, 14, 21, 2), GREEN); fill(img, segment(14, 21, 22, 11, 2), GREEN)
    out["Ok.ico"] = img
    img = canvas(N); fill(img, rect(5, 3, 19, 29), BROWN); fill(img, circle(16, 17, 1.3), YELLOW)
    fill(img, segment(18, 16, 28, 16, 1.6), RED)
    fill(img, segment(28, 16, 24, 12, 1.6), RED); fill(img, segment(28, 16, 24, 20, 1.6), RED)
    out["Sair.ico"] = img
    img = canvas(N); fill(img, ring(13, 13, 7, 10), BLUE); fill(img, segment(20, 20, 28, 28, 2.5), BLUE)
    out["Selecao.ico"] = img
    img = canvas(N); fill(img, circle(16, 16, 15), BLUE); fill(img, star(16, 16.5, 12, 5), YELLOW)
    out["Zanti.ico"] = img
    return out


def bgra_rows_bottom_up(img):
    return b"".join(bytes((b, g, r, a)) for row in reversed(img) for (r, g, b, a) in row)


def write_ico(path, img):
    n = len(img)
    xor = bgra_rows_bottom_up(img)
    and_row = ((n + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(img):
        bits = 0
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits |= 1 << (n - 1 - x)
        mask += bits.to_bytes(n // 8, "big") + bytes(and_row - n // 8)
    dib = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    data = dib + xor + bytes(mask)
    header = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), 22)
    with open(path, "wb") as f:
        f.write(header + data)


def write_bmp(path, img):
    n = len(img)
    row_size = (n * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(img):
        line = b"".join(bytes((b, g, r)) for (r, g, b, _) in row)
        pixels += line + bytes(row_size - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    dib = struct.pack("<IiiHHIIiiII", 40, n, n, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + dib + pixels)


def brasao():
    n = 64
    img = canvas(n, WHITE)
    fill(img, shield(n), BLUE)
    fill(img, lambda x, y: shield(n)(x, y) and 30 <= y <= 38, WHITE)
    fill(img, lambda x, y: shield(n)(x, y) and 32 <= y <= 36, GREEN)
    fill(img, star(32, 20, 9, 3.8), YELLOW)
    fill(img, lambda x, y: shield(n)(x, y) and y > 38 and (int(x) // 4 + int(y) // 4) % 2 == 0,
         (40, 90, 190, 255))
    return img


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Icones")
    os.makedirs(folder, exist_ok=True)
    for name, img in icons().items():
        write_ico(os.path.join(folder, name), img)
    write_bmp(os.path.join(folder, "Brasao.bmp"), brasao())


if __name__ == "__main__":
    main()
