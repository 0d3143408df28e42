// The assumption fields on the page follow the same rules as the desktop's: the typing
// filter, the value rule, commits on leaving within the window and not otherwise, steps by
// keys and arrows with their repeat timing, pasted text unfiltered, RETURN and the close box.
import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { assertNoProblems, figureTexts, kelTrips, openPage, pressPicturePixel, useSiteAndBrowser } from "./harness.mjs";

let server, browser, page;
useSiteAndBrowser((site, chromium) => {
  server = site;
  browser = chromium;
});
beforeEach(async () => {
  page = await openPage(browser, server.url, { permissions: ["clipboard-read", "clipboard-write"] });
  // "ASSUMPTIONS" appears with the first press on the map.
  await pressPicturePixel(page, 100, 200);
  await page.getByRole("button", { name: "ASSUMPTIONS" }).click();
});

const field = (caption) => page.getByRole("spinbutton", { name: caption });
const beeps = () => page.evaluate(() => Number(document.documentElement.dataset.beeps || 0));
const valueOf = (locator) => locator.getAttribute("aria-valuenow").then(Number);

test("typing keeps digits, signs and the decimal separator; the rest beeps", async () => {
  const speed = field("Kel Speed on Road [km/h]");
  await speed.click();
  await speed.press("Control+A");
  await page.keyboard.type("a1b2.5x");
  assert.equal(await speed.inputValue(), "12.5");
  assert.equal(await beeps(), 3);
  assert.equal(await valueOf(speed), 0, "a text that does not convert reads as the minimum");
  await speed.press("Enter");
  assert.equal(await beeps(), 4);
  assert.equal(await speed.inputValue(), "12.5");
  assertNoProblems(page);
});

test("leaving for another field commits; the map, the close box and hiding do not", async () => {
  // Wide enough for the window to open beside the map.
  await page.setViewportSize({ width: 1850, height: 800 });
  const speed = field("Kel Speed on Road [km/h]");
  await speed.fill("200");
  await speed.press("Tab");
  assert.equal(await speed.inputValue(), "80");

  // Over to the map: no commit, and Show Route reads 200.
  await speed.fill("200");
  await pressPicturePixel(page, 500, 400);
  await page.getByRole("button", { name: "Show Route" }).click();
  assert.equal(await page.locator("#SpinEdit1").inputValue(), "200");
  const [row] = kelTrips([[100, 200, 500, 400]], { KelRoadSpeed: 200 });
  const texts = await figureTexts(page);
  for (const [name, text] of row.writes) assert.equal(texts[name], text);

  // The close box hides without a commit; the text is there when the window comes back.
  await page.getByRole("button", { name: "Close" }).click();
  assert.equal(await page.locator("#Form2").isVisible(), false);
  await page.getByRole("button", { name: "ASSUMPTIONS" }).click();
  assert.equal(await field("Kel Speed on Road [km/h]").inputValue(), "200");

  // An empty field reads as its minimum and stays empty after the focus leaves it.
  const delay = field("Junction Delay [sec]");
  await delay.fill("");
  await delay.press("Tab");
  assert.equal(await delay.inputValue(), "");
  assert.equal(await valueOf(delay), 5);
  assertNoProblems(page);
});

test("Up and Down step within the range, from the minimum on a text that does not convert", async () => {
  const speed = field("Kel Speed on Road [km/h]");
  await speed.fill("80");
  await speed.press("ArrowUp");
  assert.equal(await speed.inputValue(), "80");
  await speed.press("ArrowDown");
  assert.equal(await speed.inputValue(), "79");
  await speed.fill("200");
  await speed.press("ArrowUp");
  assert.equal(await speed.inputValue(), "80");

  const detour = field("Maxi-kel Detour Factor [%]");
  await detour.fill("");
  await detour.press("ArrowUp");
  assert.equal(await detour.inputValue(), "101");
  await detour.fill("");
  await detour.press("ArrowDown");
  assert.equal(await detour.inputValue(), "100");
  assertNoProblems(page);
});

async function arrowCentre(fieldId, direction) {
  const box = await page.locator(`#${fieldId} ~ .arrow.${direction}`).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

test("an arrow steps on release; held, it repeats after 400 ms and then every 100 ms", async () => {
  const detour = field("Maxi-kel Detour Factor [%]");
  const up = await arrowCentre("SpinEdit8", "up");
  // A click: one step, and the arrow's field takes the focus, committing the one before.
  const speed = field("Kel Speed on Road [km/h]");
  await speed.fill("200");
  await page.mouse.click(up.x, up.y);
  assert.equal(await detour.inputValue(), "151");
  assert.equal(await speed.inputValue(), "80");
  await assert.doesNotReject(detour.evaluate((input) => (document.activeElement === input ? true : Promise.reject(new Error("no focus")))));

  // Held for 1 s: repeats at about 400, 500 ... 1000 ms, and one step on release.
  await page.mouse.move(up.x, up.y);
  await page.mouse.down();
  await page.waitForTimeout(1000);
  await page.mouse.up();
  const steps = Number(await detour.inputValue()) - 151;
  assert.ok(steps >= 6 && steps <= 9, `${steps} steps`);

  // Held while the pointer is off the arrow: no repeats, and no step on release there.
  const before = Number(await detour.inputValue());
  await page.mouse.move(up.x, up.y);
  await page.mouse.down();
  await page.mouse.move(up.x - 200, up.y);
  await page.waitForTimeout(800);
  await page.mouse.up();
  assert.equal(Number(await detour.inputValue()), before);
  assertNoProblems(page);
});

test("pasted text is not filtered and goes through the value rule, however long", async () => {
  const speed = field("Kel Speed on Road [km/h]");
  const paste = async (text) => {
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await speed.fill("");
    await speed.press("Control+V");
  };
  await paste("$1F");
  assert.equal(await valueOf(speed), 31);
  await paste("12 ");
  assert.equal(await valueOf(speed), 0);
  await paste("x".repeat(10 * 1024 * 1024));
  assert.equal((await speed.inputValue()).length, 10 * 1024 * 1024);
  assert.equal(await valueOf(speed), 0);
  await speed.press("Tab");
  assert.equal((await speed.inputValue()).length, 10 * 1024 * 1024, "a text that does not convert stays");
  await paste("2147483648");
  assert.equal(await valueOf(speed), 0);
  await paste("2147483647");
  await speed.press("Tab");
  assert.equal(await speed.inputValue(), "80");
  assert.equal(await beeps(), 0);
  assertNoProblems(page);
});
