// A seeded run of random presses, clicks, keys, typed and pasted texts, held arrows,
// resizes and drags across the whole page: no console error or uncaught exception, and
// every figure text the core wrote is well formed. KEL_EVENTS and KEL_SEED change the run;
// a failure names the seed and the event it came after.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openPage, useSiteAndBrowser } from "./harness.mjs";

const EVENTS = Number(process.env.KEL_EVENTS ?? 2000);
const SEED = Number(process.env.KEL_SEED ?? 20261213);

let server, browser;
useSiteAndBrowser((site, chromium) => {
  server = site;
  browser = chromium;
});

function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (n) => Math.floor(next() * n);
  return { next, int, pick: (list) => list[int(list.length)] };
}

const number = "-?\\d+";
const time = (mode) => new RegExp(`^Travel Time by ${mode} = ${number}( min| Min\\.)$`);
const wellFormed = {
  Edit1: new RegExp(`^Travel Time by Kel = ${number}( min \\(${number} = On-Line\\)| Min\\.)$`),
  Edit2: time("Maxi-kel"),
  Edit3: new RegExp(`^Energy Consumption by Car = ${number},\\d{3} liter$`),
  Edit4: new RegExp(`^Energy Consumption by Kel = ${number},\\d{3} liter$`),
  Edit5: new RegExp(`^Energy Consumption by Maxi-kel = ${number},\\d{3} liter$`),
  Edit6: time("Car"),
  Edit7: new RegExp(`^Road: ${number} m$`),
  Edit8: new RegExp(`^Rail: ${number} m$`),
};

const keys = ["Tab", "Shift+Tab", "Enter", " ", "Escape", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Shift+ArrowRight", "Shift+ArrowDown",
  "Backspace", "Delete", "Home", "End", "Control+A", "Control+C", "Control+X", "Control+V", "Shift+F10", "ContextMenu", "PageDown", "5", "-", "+", ".", ",", "x", "$"];
const pieces = ["0", "7", "42", "200", "-7", "+", "-", "$1F", "0x10", "12.5", "1,5", " ", "\t", "\u0000", "\u0007", "\u00a0", "é", "٣", "😀", "2147483647", "2147483648", "-2147483649", "abc", "\r\n"];

function randomText(random) {
  if (random.int(50) === 0) return "9".repeat(1 + random.int(200000));
  return Array.from({ length: 1 + random.int(6) }, () => random.pick(pieces)).join("");
}

// Every text the page puts into a figure field (the core's writes and the clearing by
// "New O/D"), recorded as it is set; what the user types there is not among them.
function recordFigureWrites() {
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
  Object.defineProperty(HTMLInputElement.prototype, "value", {
    configurable: true,
    get: value.get,
    set(text) {
      if (/^Edit[1-8]$/.test(this.id)) (window.figureWrites ??= []).push([this.id, String(text)]);
      value.set.call(this, text);
    },
  });
}

// The middle of one of the shown elements the selector finds (with the text, when given),
// picked at random; empty when none is shown.
async function shownBox(page, selector, random, text) {
  const boxes = await page.evaluate(
    ([selector, text]) =>
      [...document.querySelectorAll(selector)]
        .filter((e) => (text === undefined || e.textContent === text) && e.getClientRects().length > 0)
        .map((e) => {
          const r = e.getBoundingClientRect();
          return { x: r.left + r.width / 2, y: r.top + Math.min(r.height / 2, 10) };
        }),
    [selector, text],
  );
  return boxes.length ? random.pick(boxes) : null;
}

// A click where the element is on the screen, as a user would aim at it: whatever lies on
// top there takes it.
async function clickWhereShown(page, selector, random, text) {
  const box = await shownBox(page, selector, random, text);
  if (box) await page.mouse.click(box.x, box.y);
}

async function randomEvent(page, random) {
  const viewport = page.viewportSize();
  const roll = random.int(100);
  if (roll < 40) {
    const button = random.pick(["left", "left", "left", "right", "middle"]);
    await page.mouse.click(random.int(viewport.width), random.int(viewport.height), { button, clickCount: 1 });
  } else if (roll < 55) {
    const name = random.pick(["Show Route", "New O/D", "ASSUMPTIONS", "RETURN", "×", "OK", "Save SVG", "Save PNG", "Reach map"]);
    await clickWhereShown(page, `button`, random, name);
  } else if (roll < 75) {
    const key = random.pick(keys);
    await page.keyboard.press(key);
  } else if (roll < 85) {
    const text = randomText(random);
    if (random.int(2) === 0) {
      // The clipboard takes text only while the page has the focus (a download may have it).
      const copied = await page.evaluate((t) => navigator.clipboard.writeText(t).then(() => true, () => false), text);
      if (copied) await page.keyboard.press("Control+V");
    } else {
      await page.keyboard.insertText(text.slice(0, 2000));
    }
  } else if (roll < 90) {
    await clickWhereShown(page, ".chart-button", random);
  } else if (roll < 95) {
    const box = await shownBox(page, ".arrow", random);
    if (!box) return;
    await page.mouse.move(box.x, box.y);
    await page.mouse.down();
    await page.waitForTimeout(random.int(600));
    if (random.int(3) === 0) await page.mouse.move(box.x - 100, box.y);
    await page.mouse.up();
  } else if (roll < 98) {
    const box = await shownBox(page, ".title-bar", random);
    if (!box) return;
    await page.mouse.move(box.x, box.y);
    await page.mouse.down();
    await page.mouse.move(random.int(viewport.width), random.int(viewport.height), { steps: 3 });
    await page.mouse.up();
  } else {
    await page.setViewportSize(random.pick([{ width: 1000, height: 800 }, { width: 390, height: 844 }, { width: 1900, height: 900 }, { width: 700, height: 500 }]));
  }
}

test(`${EVENTS} random events, seed ${SEED}`, async () => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, permissions: ["clipboard-read", "clipboard-write"] });
  await context.addInitScript(recordFigureWrites);
  const page = await openPage(context, server.url);
  const random = generator(SEED);
  for (let event = 1; event <= EVENTS; event += 1) {
    await randomEvent(page, random);
    if (event % 50 === 0 || event === EVENTS) {
      assert.deepEqual(page.problems, [], `after event ${event} of seed ${SEED}`);
      const writes = await page.evaluate(() => window.figureWrites?.splice(0) ?? []);
      for (const [name, text] of writes) {
        if (text !== "") assert.match(text, wellFormed[name], `${name} after event ${event} of seed ${SEED}`);
      }
    }
  }
});
