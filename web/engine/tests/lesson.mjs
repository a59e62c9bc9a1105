// The one fixture of every test: what the student sees, written out from the program's
// description rather than from its code.
import { readFileSync } from "node:fs";

export const lesson = JSON.parse(readFileSync(new URL("../../../tests/data/lesson.json", import.meta.url), "utf8"));
export const problem = (number) => lesson.problems[number - 1];
