// Reads and drives the page as a student does: real mouse clicks and key presses through
// Chromium's input, and what the DOM shows.

const id = (name, index = 0) => `#exercise-${name}-${index}`;

// Opens a program from the Programs menu by mouse ("introduction", "practice") and waits for
// the exercise window. A menu a key has already opened stays open for the click on its item.
export async function openProgram(page, command) {
  if (await page.$eval("#mnuCurvata-button", (button) => button.getAttribute("aria-expanded") !== "true")) {
    await page.click("#mnuCurvata-button");
  }
  await page.click(`#mnuCurvata-menu [data-command="${command}"]`);
  await page.waitForSelector("#exercise canvas");
  await settled(page);
}

// Once the page has drawn the frame of the last input: the focus and the scrolling it brings
// settle then.
export const settled = (page) => page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));

// Every control of the exercise window as the student sees it, by "name-index", with the
// window's caption and the names the screen reader hears for the graph and the vertical caption.
export async function readWindow(page) {
  await settled(page);
  return page.evaluate(() => {
    const controls = {};
    for (const element of document.querySelectorAll("#exercise [data-name]")) {
      const style = getComputedStyle(element);
      const shown = !element.hidden && !element.classList.contains("silent") && style.display !== "none";
      const box = element.getBoundingClientRect();
      // Where the window is narrow, the graph's own controls are scaled with it.
      const parent = element.closest(".graph-labels") ?? element.closest(".client");
      const client = parent.getBoundingClientRect();
      const scale = client.width / parent.offsetWidth;
      controls[`${element.dataset.name}-${element.dataset.index}`] = {
        text: element.textContent,
        visible: shown,
        framed: element.classList.contains("framed"),
        isDefault: element.classList.contains("default"),
        disabled: element.disabled === true || element.querySelector("input")?.disabled === true,
        focused: element.contains(document.activeElement),
        left: (box.left - client.left) / scale,
        top: (box.top - client.top) / scale,
        right: (box.right - client.left) / scale,
        bottom: (box.bottom - client.top) / scale,
      };
    }
    const client = document.querySelector("#exercise .client");
    return {
      caption: document.querySelector("#exercise-caption")?.textContent,
      graphName: document.querySelector("#exercise canvas")?.getAttribute("aria-label"),
      verticalWord: document.querySelector("#exercise .caption-picture")?.getAttribute("aria-label"),
      width: client?.clientWidth,
      height: client?.clientHeight,
      focusInside: client?.contains(document.activeElement) || client === document.activeElement,
      controls,
    };
  });
}

// The controls as they look, without where the focus is.
export const looksOf = (window) => JSON.stringify(Object.values(window.controls).map(({ focused, ...look }) => look));

export const clickControl = (page, name, index = 0) => page.click(id(name, index));

// A finger's tap in the middle of a control, scrolled into view first as a student would.
export async function tapControl(page, name, index = 0) {
  const [x, y] = await page.$eval(id(name, index), (element) => {
    element.scrollIntoView({ block: "nearest" });
    const box = element.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  });
  await page.touchscreen.tap(x, y);
}

// The visible texts of a row of labels (lblNo, lblRight, ...), by index 1 to 3.
export const shownIndices = (window, name) =>
  [1, 2, 3].filter((i) => window.controls[`${name}-${i}`]?.visible);

// The canvas's pixels as Chromium holds them, device pixels, RGBA.
export async function readCanvas(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.querySelector("#exercise canvas");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  const data = Buffer.from(base64, "base64");
  return {
    width,
    height,
    at: (x, y) => [...data.subarray((y * width + x) * 4, (y * width + x) * 4 + 3)],
    count: (rgb) => {
      let n = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] === rgb[0] && data[i + 1] === rgb[1] && data[i + 2] === rgb[2]) ++n;
      return n;
    },
  };
}
