// Makes a SCORM package of the built site for a teacher's choice: the edition, the program, the
// problems, the language, the title and the mastery score. The page finds the choice written
// into its index page. Lists and languages are read by the engine's own rules.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { kScormEditions, manifestXml } from "./manifest.mjs";

const root = fileURLToPath(new URL("../../", import.meta.url));
const kUsage = `Usage: web/make-package [options] FILE.zip

Makes a SCORM package of the site (build-web/site) that a learning platform imports.

Options:
  --scorm 1.2|2004            the SCORM edition (default: 1.2, which every platform imports)
  --program introduction|practice|draw
                              the program the package opens (default: practice)
  --problems LIST             only these problems, such as 1,4,7-10 (default: all twenty)
  --lang CODE                 the language, such as es or de (default: the student's browser's)
  --title TEXT                the title the platform shows (default: the program's name)
  --mastery N                 the score from 0 to 100 that passes (default: 80)
  --site DIR                  the built site to package (default: build-web/site)
  -h, --help                  show this help and exit
`;
const kOptions = ["scorm", "program", "problems", "lang", "title", "mastery", "site"];
const kPrograms = ["introduction", "practice", "draw"];
// Not in a package: the platform serves it, so the page keeps no offline copy.
const kLeftOut = new Set(["sw.js", "precache.js"]);

class UsageError extends Error {}

const kHelp = ["-h", "--help"];
const isZip = (file) => /\.zip$/i.test(file);

function readArguments(args) {
  if (args.some((arg) => kHelp.includes(arg))) return { help: true };
  const options = {};
  const outputs = [];
  // Values taken from the argument after their option: one of them may be the package's file.
  const taken = [];
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (!arg.startsWith("-")) {
      outputs.push(arg);
      continue;
    }
    const equals = arg.indexOf("=");
    const name = arg.startsWith("--") ? arg.slice(2, equals < 0 ? undefined : equals) : "";
    if (!kOptions.includes(name)) throw new UsageError(`unknown option '${arg}'; web/make-package --help lists the options`);
    if (name in options) throw new UsageError(`--${name} is given twice`);
    const next = args[i + 1];
    if (equals >= 0) options[name] = arg.slice(equals + 1);
    else if (next === undefined) throw new UsageError(`--${name} needs a value`);
    else if (next.startsWith("-")) throw new UsageError(`--${name} needs a value, and '${next}' looks like an option; write --${name}=VALUE for a value that starts with -`);
    else {
      options[name] = args[++i];
      taken.push(name);
    }
  }
  const forgotten = taken.findLast((name) => isZip(options[name]));
  if (outputs.length === 0 && forgotten) throw new UsageError(`--${forgotten} needs a value; '${options[forgotten]}' is the package's file`);
  if (outputs.length !== 1) throw new UsageError(outputs.length === 0 ? "name the package's file, such as lesson.zip" : `one file only, not ${outputs.join(" and ")}`);
  if (!isZip(outputs[0])) throw new UsageError(`the package's file '${outputs[0]}' does not end in .zip`);
  return { options, output: outputs[0] };
}

async function loadEngine() {
  const engine = process.env.CURVATA_ENGINE ?? join(root, "build-web/engine/module/curvata.js");
  if (!existsSync(engine)) throw new Error(`no engine at ${engine}; build the site first: cmake --build --preset site`);
  const { default: createCurvata } = await import(engine);
  return createCurvata();
}

// The package's choice, every value checked; throws a UsageError that says what is wrong.
function settingsOf(options, engine) {
  const scorm = options.scorm ?? "1.2";
  if (!kScormEditions.includes(scorm)) throw new UsageError(`--scorm: '${scorm}' is not an edition; write 1.2 or 2004`);
  const program = options.program ?? "practice";
  if (!kPrograms.includes(program)) throw new UsageError(`--program: '${program}' is not a program; write introduction, practice or draw`);
  engine.chooseLanguage(["en"]);
  const languages = engine.shell().languages.map(({ code }) => code);
  const settings = { scorm, program };
  if (options.problems !== undefined) {
    const { problems, error } = engine.parseProblems(options.problems);
    if (error) throw new UsageError(`--problems: ${error}`);
    settings.problems = problems.join(",");
  }
  if (options.lang !== undefined) {
    if (!languages.includes(options.lang)) {
      throw new UsageError(`--lang: '${options.lang}' is not a language of Curvata, which speaks ${languages.join(", ")}`);
    }
    settings.lang = options.lang;
  }
  const mastery = options.mastery ?? "80";
  if (!/^\d{1,3}$/.test(mastery) || Number(mastery) > 100) throw new UsageError(`--mastery: '${mastery}' is not a whole number from 0 to 100`);
  settings.mastery = Number(mastery);
  engine.chooseLanguage([settings.lang ?? "en"]);
  const item = engine.shell().menus.flatMap((menu) => menu.items).find((entry) => entry.command === program);
  const title = (options.title ?? item.caption).replace(/\s+/g, " ").trim();
  if (title === "") throw new UsageError("--title: a title needs a word");
  return { settings, title };
}

function filesUnder(dir) {
  return readdirSync(dir, { recursive: true })
    .filter((file) => statSync(join(dir, file)).isFile())
    .map((file) => file.split("\\").join("/"))
    .sort();
}

function makePackage({ settings, title }, site, output) {
  if (!existsSync(join(site, "index.html"))) throw new Error(`no site in ${site}; build it first: cmake --build --preset site`);
  if (!existsSync(dirname(resolve(output)))) throw new Error(`no folder ${dirname(resolve(output))} for the package`);
  const stage = mkdtempSync(join(tmpdir(), "curvata-package-"));
  const partial = join(dirname(resolve(output)), `.${basename(output)}.partial`);
  try {
    cpSync(site, stage, { recursive: true, filter: (from) => !kLeftOut.has(relative(site, from)) });
    const index = join(stage, "index.html");
    const choice = `<script type="application/json" id="package">${JSON.stringify(settings).replaceAll("<", "\\u003c")}</script>\n</head>`;
    writeFileSync(index, readFileSync(index, "utf8").replace("</head>", choice));
    const files = filesUnder(stage);
    const identifier = `curvata-${createHash("sha256").update(JSON.stringify({ settings, title })).digest("hex").slice(0, 16)}`;
    writeFileSync(join(stage, "imsmanifest.xml"), manifestXml({ ...settings, identifier, title, files }));
    rmSync(partial, { force: true });
    execFileSync("zip", ["-X", "-q", "-D", partial, "imsmanifest.xml", ...files], { cwd: stage, stdio: ["ignore", "inherit", "inherit"] });
    renameSync(partial, resolve(output));
  } finally {
    rmSync(stage, { recursive: true, force: true });
    rmSync(partial, { force: true });
  }
}

async function main(args) {
  const { help, options, output } = readArguments(args);
  if (help) {
    process.stdout.write(kUsage);
    return;
  }
  const choice = settingsOf(options, await loadEngine());
  makePackage(choice, resolve(options.site ?? join(root, "build-web/site")), output);
  console.log(`${output}: SCORM ${choice.settings.scorm}, "${choice.title}"`);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(`make-package: ${error.message}`);
  process.exitCode = error instanceof UsageError ? 2 : 1;
});
