// A press lands on the picture pixel under the pointer or finger at every pixel ratio and
// on a narrow touch screen: the same picks give the same picture, pixel for pixel, and the
// same figures as at ratio 1.
import assert from "node:assert/strict";
import { test } from "node:test";
import { assertNoProblems, figureTexts, openPage, pixelColour, pressPicturePixel, useSiteAndBrowser } from "./harness.mjs";

let server, browser;
useSiteAndBrowser((site, chromium) => {
  server = site;
  browser = chromium;
});

// Points in the map part of the picture, off the pixel grid's halves at every ratio.
const picks = [
  [101, 203],
  [517, 389],
];

async function pickedPicture(contextOptions, options = {}) {
  const page = await openPage(browser, server.url, contextOptions);
  for (const [x, y] of picks) await pressPicturePixel(page, x, y, options);
  const origin = await pixelColour(page, ...picks[0]);
  await page.getByRole("button", { name: "Show Route" }).click();
  const result = {
    picture: await page.evaluate(() => document.getElementById("Image1").toDataURL()),
    texts: await figureTexts(page),
    origin,
  };
  assertNoProblems(page);
  await page.context().close();
  return result;
}

test("picks land on the same picture pixels at ratios 1, 1.5 and 2 and on a narrow touch screen", async () => {
  const reference = await pickedPicture({ deviceScaleFactor: 1 });
  assert.deepEqual(reference.origin, [0, 255, 0]);
  assert.notEqual(reference.texts.Edit7, "");
  const cases = [
    { name: "ratio 1.5", context: { deviceScaleFactor: 1.5 } },
    { name: "ratio 2", context: { deviceScaleFactor: 2 } },
    { name: "ratio 1.25, window narrower than the map", context: { deviceScaleFactor: 1.25, viewport: { width: 700, height: 700 } } },
    { name: "phone, touch", context: { deviceScaleFactor: 3, isMobile: true, hasTouch: true, viewport: { width: 390, height: 844 } }, options: { touch: true } },
  ];
  for (const { name, context, options } of cases) {
    const picked = await pickedPicture(context, options);
    assert.deepEqual(picked.texts, reference.texts, name);
    assert.ok(picked.picture === reference.picture, `${name}: the picture differs`);
  }
});

test("any mouse button picks, and the map opens no context menu", async () => {
  const page = await openPage(browser, server.url);
  const menus = await page.evaluateHandle(() => {
    const seen = { prevented: 0, total: 0 };
    document.addEventListener("contextmenu", (event) => {
      seen.total += 1;
      if (event.defaultPrevented) seen.prevented += 1;
    });
    return seen;
  });
  await pressPicturePixel(page, 120, 150, { button: "right" });
  await pressPicturePixel(page, 400, 300, { button: "middle" });
  assert.deepEqual(await pixelColour(page, 120, 150), [0, 255, 0]);
  assert.deepEqual(await pixelColour(page, 400, 300), [255, 0, 0]);
  const seen = await menus.jsonValue();
  assert.equal(seen.prevented, seen.total);
  assert.ok(seen.total >= 1);
  assertNoProblems(page);
});
