// The Watch view's look, adopted by the document when the view's module first loads, so that the
// page's start carries none of it.
const kRules = `
dialog.watch-view {
  margin: auto;
  padding: 8px 12px 10px;
  max-width: 100vw;
  max-height: 100dvh;
  overflow: auto;
  border: 1px solid #6e6e6e;
  background: var(--window);
  color: var(--text);
  box-shadow: 2px 2px 6px rgb(0 0 0 / 35%);
}
dialog.watch-view::backdrop { background: rgb(0 0 0 / 25%); }
.watch-view h2 { margin: 0; font-size: 16px; font-weight: bold; }
.watch-view .watch-story { margin: 2px 0 8px; }
.watch-pictures { display: flex; align-items: flex-start; justify-content: center; }
.watch-pictures.under { flex-direction: column; align-items: center; }
.watch-pictures canvas { display: block; box-shadow: 0 0 0 1px #b0b0b0; }
.watch-stills { display: flex; }
.watch-graph { display: grid; grid-template-columns: auto auto; }
.watch-vertical { grid-row: 1; writing-mode: vertical-rl; transform: rotate(180deg); text-align: end; font-size: 13px; }
.watch-horizontal { grid-column: 2; text-align: end; font-size: 13px; }
.watch-foot { display: flex; flex-wrap: wrap; align-items: center; gap: 6px 8px; margin-top: 8px; }
/* Room for two lines, so that a longer line moves nothing */
.watch-live { flex: 1 1 14em; margin: 0; line-height: 1.25; min-height: 2.5em; }
.watch-buttons { display: flex; gap: 8px; margin-left: auto; }
.watch-foot button { min-width: 88px; min-height: 44px; padding: 4px 12px; border: 1px solid #6e6e6e; background: #ececec; }
`;

let adopted = false;

export function adoptWatchStyle() {
  if (adopted) return;
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(kRules);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  adopted = true;
}
