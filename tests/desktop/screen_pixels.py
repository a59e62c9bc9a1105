"""What the X screen shows, pixel by pixel: the root window read with xwd (x11-apps), for the
checks that ask whether a text is cut where the eye would see it cut."""
import struct
import subprocess

INK = 110  # a text's dark strokes: every channel below this


class Screen:
    """The whole screen at the moment of the call."""

    def __init__(self):
        data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True, timeout=10).stdout
        header = struct.unpack(">25I", data[:100])
        size, self.width, self.height = header[0], header[4], header[5]
        little = header[7] == 0
        self.bits, self.stride, colours = header[11], header[12], header[19]
        self.masks = header[14:17]
        self.pixels = data[size + colours * 12:]
        if self.bits not in (24, 32):
            raise ValueError(f"xwd wrote {self.bits} bits a pixel; the checks read 24 or 32")
        self.little = little

    def rgb(self, x, y):
        size = self.bits // 8
        at = y * self.stride + x * size
        value = int.from_bytes(self.pixels[at:at + size], "little" if self.little else "big")
        return tuple((value & mask) >> ((mask & -mask).bit_length() - 1) for mask in self.masks)

    def ink(self, x, y):
        """Whether the pixel is part of a dark stroke, as a text's letters are."""
        return 0 <= x < self.width and 0 <= y < self.height and all(c < INK for c in self.rgb(x, y))

    def ink_in(self, xs, ys):
        return any(self.ink(x, y) for x in xs for y in ys)
