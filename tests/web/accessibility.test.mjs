// The page by keyboard and by accessible names: the desktop's tab order with the map in
// it, the cross-hair picking on the map, and no axe-core violation in any state of the
// windows, wide or narrow.
import assert from "node:assert/strict";
import { test } from "node:test";
import { assertNoProblems, axeSource, figureTexts, kelTrips, openPage, useSiteAndBrowser } from "./harness.mjs";

let server, browser;
useSiteAndBrowser((site, chromium) => {
  server = site;
  browser = chromium;
});

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? "");

test("the keyboard picks on the map with the cross-hair and tabs through the controls in the desktop's order", async () => {
  const page = await openPage(browser, server.url);
  assert.equal(await focusedId(page), "Ny", "the first control in tab order has the focus");
  await page.keyboard.press("Shift+Tab");
  assert.equal(await focusedId(page), "Image1");
  // The cross-hair starts at (315, 361): the origin there, the destination 203 right and
  // 12 down.
  await page.keyboard.press("Enter");
  for (let k = 0; k < 20; k += 1) await page.keyboard.press("Shift+ArrowRight");
  for (let k = 0; k < 3; k += 1) await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Shift+ArrowDown");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press(" ");

  const order = [];
  for (let k = 0; k < 12; k += 1) {
    await page.keyboard.press("Tab");
    order.push(await focusedId(page));
  }
  assert.deepEqual(order.slice(0, 11), ["Ny", "Rute", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Button1"]);

  await page.getByRole("button", { name: "Show Route" }).focus();
  await page.keyboard.press("Enter");
  const [row] = kelTrips([[315, 361, 518, 373]]);
  const texts = await figureTexts(page);
  for (const [name, text] of row.writes) assert.equal(texts[name], text);

  // The assumptions window: "RETURN" first, then the fields in row order, then the notes.
  await page.getByRole("button", { name: "ASSUMPTIONS" }).press("Enter");
  assert.equal(await focusedId(page), "Form2-Button1");
  const fields = [];
  for (let k = 0; k < 19; k += 1) {
    await page.keyboard.press("Tab");
    fields.push(await focusedId(page));
  }
  assert.deepEqual(fields, [...Array.from({ length: 18 }, (_, k) => `SpinEdit${k + 1}`), "Memo1"]);
  // Space on "RETURN" hides the window and recomputes.
  await page.getByRole("button", { name: "RETURN" }).focus();
  await page.keyboard.press(" ");
  assert.equal(await page.locator("#Form2").isVisible(), false);
  assertNoProblems(page);
});

async function violations(page, state) {
  await page.addScriptTag({ content: await axeSource() });
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${state}: ${v.id} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
}

test("axe-core finds no violation in any state of the page", async () => {
  const found = [];
  for (const viewport of [
    { width: 1000, height: 800 },
    { width: 390, height: 844 },
  ]) {
    const page = await openPage(browser, server.url, { viewport, bypassCSP: true });
    const size = `${viewport.width} wide`;
    found.push(...(await violations(page, `${size}, start`)));
    const map = page.getByRole("img", { name: "Map" });
    await map.click({ position: { x: 20, y: 20 } });
    await map.click({ position: { x: 25, y: 22 } });
    await page.getByRole("button", { name: "Show Route" }).click();
    found.push(...(await violations(page, `${size}, bicycle notice`)));
    await page.getByRole("button", { name: "New O/D" }).click();
    await map.click({ position: { x: 60, y: 120 } });
    await map.click({ position: { x: 300, y: 300 } });
    await page.getByRole("button", { name: "Show Route" }).click();
    await page.getByRole("button", { name: "ASSUMPTIONS" }).click();
    found.push(...(await violations(page, `${size}, assumptions`)));
    await page.getByRole("button", { name: /Sensitivity of this trip.*Rail Speed|Sensitivity of this trip.*Average Speed on Rail/ }).click();
    await page.locator(".chart-window img").waitFor();
    found.push(...(await violations(page, `${size}, chart`)));
    await page.locator(".chart-window").getByRole("button", { name: "Close" }).click();
    await page.getByRole("spinbutton", { name: "Maxi-kel Fill Factor [%]" }).fill("0");
    await page.getByRole("button", { name: "RETURN" }).click();
    await page.locator("#failure-box[open]").waitFor();
    found.push(...(await violations(page, `${size}, failure box`)));
    await page.getByRole("button", { name: "OK" }).click();
    assertNoProblems(page);
    await page.context().close();
  }
  assert.deepEqual(found, []);
});
