// The page installs as an app and works offline after the first visit: a manifest with
// the icons browsers install from, and a service worker that keeps every file.
import assert from "node:assert/strict";
import { test } from "node:test";
import { assertNoProblems, figureTexts, openPage, pressPicturePixel, useSiteAndBrowser } from "./harness.mjs";

let server, browser;
useSiteAndBrowser((site, chromium) => {
  server = site;
  browser = chromium;
});

test("the manifest names the app, its start and icons of 192 and 512 pixels", async () => {
  const page = await openPage(browser, server.url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector("link[rel=manifest]");
    const response = await fetch(link.href);
    return { type: response.headers.get("content-type"), body: await response.json() };
  });
  assert.equal(manifest.body.name, "KEL NETWORK DIRADERODU");
  assert.equal(manifest.body.display, "standalone");
  for (const size of ["192x192", "512x512"]) {
    const icon = manifest.body.icons.find((i) => i.sizes === size);
    assert.ok(icon, size);
    const status = await page.evaluate((src) => fetch(src).then((r) => r.status), icon.src);
    assert.equal(status, 200, icon.src);
  }
  assertNoProblems(page);
});

test("after the first visit the page loads and computes with the network gone", async () => {
  const page = await openPage(browser, server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
    }
  });
  await pressPicturePixel(page, 100, 200);
  await pressPicturePixel(page, 500, 400);
  await page.getByRole("button", { name: "Show Route" }).click();
  const online = await figureTexts(page);

  await page.context().setOffline(true);
  server.close();
  await page.reload();
  await page.waitForSelector("html[data-ready=true]");
  await pressPicturePixel(page, 100, 200);
  await pressPicturePixel(page, 500, 400);
  await page.getByRole("button", { name: "Show Route" }).click();
  assert.deepEqual(await figureTexts(page), online);
  assertNoProblems(page);
});
