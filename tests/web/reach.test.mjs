// The reach map overlay: computed by web workers from the origin of the trip on show, its
// values (read out under the pointer) those kel-trips gives for the same pairs, marked
// where a trip is a bicycle trip or fails; computed again after RETURN; switched off.
import assert from "node:assert/strict";
import { test } from "node:test";
import { assertNoProblems, kelTrips, openPage, pressPicturePixel, useSiteAndBrowser } from "./harness.mjs";

let server, browser;
useSiteAndBrowser((site, chromium) => {
  server = site;
  browser = chromium;
});

const origin = [100, 200];
const points = [[300, 300], [500, 400], [40, 700], [880, 20], [610, 500], [102, 201], [100, 200]];

function expected(row) {
  if (row.error !== null) return "no figures (the calculation fails)";
  if (row.kind === "Bicycle") return "bicycle trip";
  return `${row.car_min - row.kel_min} min`;
}

async function readOut(page, [x, y]) {
  await page.evaluate(
    ([x, y]) => {
      const canvas = document.getElementById("Image1");
      const box = canvas.getBoundingClientRect();
      const at = { clientX: box.left + ((x + 0.5) * box.width) / canvas.width, clientY: box.top + ((y + 0.5) * box.height) / canvas.height };
      canvas.dispatchEvent(new PointerEvent("pointermove", { ...at, bubbles: true }));
    },
    [x, y],
  );
  return page.locator(".reach-status").textContent();
}

async function waitForMap(page, count) {
  await page.waitForFunction((n) => Number(document.documentElement.dataset.reachDone || 0) >= n, count, { timeout: 60000 });
}

test("the overlay's values are kel-trips's for the same pairs, and follow RETURN", async () => {
  const page = await openPage(browser, server.url);
  const toggle = page.getByRole("button", { name: "Reach map" });
  assert.equal(await toggle.isDisabled(), true, "no trip on show yet");
  await pressPicturePixel(page, ...origin);
  await pressPicturePixel(page, 500, 400);
  await page.getByRole("button", { name: "Show Route" }).click();
  await toggle.click();
  await waitForMap(page, 1);

  const rows = kelTrips(points.map((p) => [...origin, ...p]));
  for (const [k, point] of points.entries()) {
    assert.equal(await readOut(page, point), `(${point[0]}, ${point[1]}): ${expected(rows[k])}`);
  }

  await page.getByRole("button", { name: "ASSUMPTIONS" }).click();
  await page.getByRole("spinbutton", { name: "Kel Speed on Road [km/h]" }).fill("20");
  await page.getByRole("button", { name: "RETURN" }).click();
  await waitForMap(page, 2);
  const slower = kelTrips(points.map((p) => [...origin, ...p]), { KelRoadSpeed: 20 });
  assert.equal(await readOut(page, points[0]), `(300, 300): ${expected(slower[0])}`);
  assert.match(await page.locator(".reach-status").textContent(), /\(300, 300\)/);

  await toggle.click();
  assert.equal(await page.locator("#reach").isVisible(), false);
  assertNoProblems(page);
});
