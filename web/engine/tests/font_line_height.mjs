// A face's line height at a pixel size, read from its own header tables: ascent plus
// descent over units per em, as the desktop measures a line of the caption face.
import { readFileSync } from "node:fs";

function tables(font) {
  const count = font.readUInt16BE(4);
  const found = {};
  for (let i = 0; i < count; i++) {
    const record = 12 + 16 * i;
    found[font.toString("latin1", record, record + 4)] = font.readUInt32BE(record + 8);
  }
  return found;
}

export function lineHeight(fontFile, px) {
  const font = readFileSync(fontFile);
  const { head, hhea } = tables(font);
  const unitsPerEm = font.readUInt16BE(head + 18);
  const ascent = font.readInt16BE(hhea + 4);
  const descent = -font.readInt16BE(hhea + 6);
  return ((ascent + descent) / unitsPerEm) * px;
}
