// The page's texts for a table of trips equal what kel-trips prints for them: every figure
// text in its field, the bicycle notice, and each failure in the failure box.
import assert from "node:assert/strict";
import { test } from "node:test";
import { assertNoProblems, figureTexts, kelTrips, openPage, pressPicturePixel, useSiteAndBrowser } from "./harness.mjs";

let server, browser, page;
useSiteAndBrowser(async (site, chromium) => {
  server = site;
  browser = chromium;
  page = await openPage(browser, server.url);
});

const emptyFields = () => Object.fromEntries(["Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"].map((name) => [name, ""]));

// The fields as the row's texts leave them over what they showed before.
function expectedFields(before, row) {
  const fields = { ...before };
  for (const [name, text] of row.writes ?? []) fields[name] = text;
  return fields;
}

async function failureMessage() {
  const open = await page.locator("#failure-box").evaluate((box) => box.open);
  if (!open) return null;
  const message = await page.locator("#failure-message").textContent();
  await page.getByRole("button", { name: "OK" }).click();
  return message;
}

async function pickAndShow([ox, oy, dx, dy]) {
  await page.getByRole("button", { name: "New O/D" }).click();
  await pressPicturePixel(page, ox, oy);
  await pressPicturePixel(page, dx, dy);
  await page.getByRole("button", { name: "Show Route" }).click();
}

const trips = [
  { name: "rail", trip: [100, 200, 500, 400] },
  { name: "rail, long", trip: [40, 40, 880, 700] },
  { name: "road only", trip: [300, 300, 330, 310] },
  { name: "bicycle", trip: [450, 360, 460, 365] },
  { name: "on the grey panel and the logo", trip: [700, 650, 720, 40] },
  { name: "the same point twice (planning fails)", trip: [450, 360, 450, 360] },
];

test("Show Route writes the texts kel-trips prints, and shows its failures", async () => {
  const rows = kelTrips(trips.map((t) => t.trip));
  for (const [k, { name, trip }] of trips.entries()) {
    await pickAndShow(trip);
    const row = rows[k];
    assert.equal(await failureMessage(), row.error === null ? null : `${row.error}.`, name);
    assert.deepEqual(await figureTexts(page), expectedFields(emptyFields(), row), name);
    assert.equal(await page.locator("#Edit9").isVisible(), row.kind === "Bicycle", name);
  }
  assertNoProblems(page);
});

test("RETURN recomputes with the assumptions typed, and a figure that fails stops the texts there", async () => {
  const trip = [100, 200, 500, 400];
  await pickAndShow(trip);
  const shown = await figureTexts(page);
  await page.getByRole("button", { name: "ASSUMPTIONS" }).click();
  const fill = page.getByRole("spinbutton", { name: "Maxi-kel Fill Factor [%]" });
  await fill.fill("0");
  await page.getByRole("button", { name: "RETURN" }).click();
  const [row] = kelTrips([trip], { MaxiFillFactor: 0 });
  assert.equal(await failureMessage(), `${row.error}.`);
  assert.deepEqual(await figureTexts(page), expectedFields(shown, row));

  // An out-of-range text is committed into the range by RETURN and read so.
  await page.getByRole("button", { name: "ASSUMPTIONS" }).click();
  await fill.fill("250");
  const speed = page.getByRole("spinbutton", { name: "Kel Speed on Road [km/h]" });
  await speed.fill("7");
  await page.getByRole("button", { name: "RETURN" }).click();
  assert.equal(await page.locator("#SpinEdit9").inputValue(), "100");
  const [changed] = kelTrips([trip], { MaxiFillFactor: 100, KelRoadSpeed: 7 });
  assert.equal(await failureMessage(), null);
  assert.deepEqual(await figureTexts(page), expectedFields(shown, changed));
  assertNoProblems(page);
});
