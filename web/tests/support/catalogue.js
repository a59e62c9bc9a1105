// The catalogue's translations as the tests expect them, read from po/LANG.po: each English text
// with its translation, placeholders filled in and lines joined as the windows join them.
import { readFileSync } from "node:fs";
import path from "node:path";
import { kRepoDir } from "./browser.js";

const unescape = (text) => text.replace(/\\(.)/g, (_, c) => ({ n: "\n", t: "\t", r: "\r" })[c] ?? c);

// msgid to msgstr of one language's file; the header left out.
export function readCatalogue(language) {
  const entries = new Map();
  let field = null;
  let entry = { msgid: "", msgstr: "" };
  const flush = () => {
    if (entry.msgid !== "") entries.set(entry.msgid, entry.msgstr);
    entry = { msgid: "", msgstr: "" };
  };
  for (const line of readFileSync(path.join(kRepoDir, "po", `${language}.po`), "utf8").split("\n")) {
    const start = line.match(/^(msgid|msgstr) "(.*)"$/);
    const more = line.match(/^"(.*)"$/);
    if (start) {
      if (start[1] === "msgid") flush();
      field = start[1];
      entry[field] = unescape(start[2]);
    } else if (more && field) {
      entry[field] += unescape(more[1]);
    }
  }
  flush();
  return entries;
}

// A text as the page shows it in the language: translated, its placeholders filled in. English,
// the source, is every text as it stands.
export function translator(language) {
  const entries = language === "en" ? null : readCatalogue(language);
  return (english, values = {}) => {
    const text = entries ? entries.get(english) : english;
    if (text === undefined) throw new Error(`po/${language}.po has no "${english}"`);
    return Object.entries(values).reduce((t, [name, value]) => t.replaceAll(`{${name}}`, value), text);
  };
}
