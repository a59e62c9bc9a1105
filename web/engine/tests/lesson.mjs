// The one fixture of every test: what the student sees, written out from the program's
// description rather than from its code; and each story's graph as a student draws it.
import { readFileSync } from "node:fs";

export const lesson = JSON.parse(readFileSync(new URL("../../../tests/data/lesson.json", import.meta.url), "utf8"));
export const problem = (number) => lesson.problems[number - 1];
export const tracedSketches = JSON.parse(readFileSync(new URL("../../../tests/data/sketches.json", import.meta.url), "utf8"));
// Sketches a teacher marks right, and mistakes with the reason the student is given.
export const marking = JSON.parse(readFileSync(new URL("../../../tests/data/marking.json", import.meta.url), "utf8"));
