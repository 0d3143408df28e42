// The web page's weight and speed in headless Chromium, as a visitor meets them:
//  - the whole site as sent, each file compressed with gzip -9 (what a static host sends
//    with compression on), and the part of it loaded before the first pick;
//  - from navigation to the first pick accepted, on a first visit (a fresh browser
//    context, nothing cached), median of the loads;
//  - from a press to its marker drawn, and from "Show Route" to the route and figures
//    drawn: the handler's own time, and when the frame that shows the drawing starts
//    (the first animation frame after the handler), both from the event's time stamp;
//    95th percentile of many. Drawn within one frame means that frame starts within
//    16.7 ms of the event.
//
// usage: node page_timing.mjs SITE_FOLDER [LOADS=10] [CLICKS=200]
// Needs the page tests' modules (KEL_WEB_TEST_MODULES) as the tests do.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";

const [site, loadsArg = "10", clicksArg = "200"] = process.argv.slice(2);
process.env.KEL_SITE = site;
const { launchBrowser, pressPicturePixel, serveSite } = await import("../../tests/web/harness.mjs");

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor((values.length * p) / 100))];
const median = (values) => percentile(values, 50);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// Weight.
const weights = filesUnder(site).map((path) => {
  const data = readFileSync(path);
  return { path: relative(site, path), raw: data.length, gzip: gzipSync(data, { level: 9 }).length };
});
const total = weights.reduce((sum, w) => sum + w.gzip, 0);
for (const w of weights.sort((a, b) => b.gzip - a.gzip)) console.log(`  ${w.path.padEnd(28)} ${kb(w.raw).padStart(10)} raw ${kb(w.gzip).padStart(10)} gzip`);
console.log(`whole site as sent, gzip -9: ${kb(total)}`);

const server = await serveSite();
const browser = await launchBrowser();

// Navigation to the first pick accepted.
const starts = [];
const firstLoadBytes = [];
for (let k = 0; k < Number(loadsArg); k += 1) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, serviceWorkers: "block" });
  const page = await context.newPage();
  let bytes = 0;
  page.on("response", (response) => {
    const path = new URL(response.url()).pathname.replace(/\/$/, "/index.html");
    bytes += weights.find((w) => `/${w.path}` === path)?.gzip ?? 0;
  });
  await page.goto(server.url);
  await page.waitForSelector("html[data-ready=true]");
  await pressPicturePixel(page, 100, 200);
  const ms = await page.evaluate(() => {
    const ready = performance.getEntriesByName("kel-ready")[0].startTime;
    return ready;
  });
  starts.push(ms);
  firstLoadBytes.push(bytes);
  await context.close();
}
console.log(`navigation to first pick accepted: median ${median(starts).toFixed(0)} ms (min ${Math.min(...starts).toFixed(0)}, max ${Math.max(...starts).toFixed(0)}) of ${starts.length} first visits; ${kb(median(firstLoadBytes))} gzip loaded`);

// Press to marker, Show Route to route and figures.
const page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
await page.goto(server.url);
await page.waitForSelector("html[data-ready=true]");
await page.evaluate(() => {
  window.timings = { pointerdown: [], click: [] };
  for (const type of ["pointerdown", "click"]) {
    // Last in the event's path: the page's own handler has drawn by then.
    window.addEventListener(type, (event) => {
      const handled = performance.now() - event.timeStamp;
      requestAnimationFrame((frameStart) => window.timings[type].push({ handled, frame: frameStart - event.timeStamp }));
    });
  }
});
for (let k = 0; k < Number(clicksArg); k += 1) {
  await page.getByRole("button", { name: "New O/D" }).click();
  await pressPicturePixel(page, 40 + ((k * 37) % 560), 40 + ((k * 53) % 640));
  await pressPicturePixel(page, 600 - ((k * 41) % 560), 680 - ((k * 29) % 640));
  await page.getByRole("button", { name: "Show Route" }).click();
}
const timings = await page.evaluate(() => window.timings);
const report = (name, list) => {
  const handled = list.map((t) => t.handled);
  const frame = list.map((t) => t.frame);
  console.log(`${name}: handler p95 ${percentile(handled, 95).toFixed(2)} ms (median ${median(handled).toFixed(2)}); frame showing it starts p95 ${percentile(frame, 95).toFixed(2)} ms; ${list.length} events`);
};
report("press to marker drawn", timings.pointerdown);
// Every other click is "New O/D"; the Show Route clicks are the odd ones.
report("Show Route to route and figures drawn", timings.click.filter((_, k) => k % 2 === 1));
// The reach map of the whole picture, computed by the page's web workers: from the switch
// pressed to the last row drawn, for a trip's origin and then again after a new trip.
const reachTimes = [];
for (let k = 0; k < 3; k += 1) {
  const reachPage = await browser.newPage({ viewport: { width: 1000, height: 900 } });
  await reachPage.goto(server.url);
  await reachPage.waitForSelector("html[data-ready=true]");
  await pressPicturePixel(reachPage, 160, 690);
  await pressPicturePixel(reachPage, 470, 160);
  await reachPage.getByRole("button", { name: "Show Route" }).click();
  const started = Date.now();
  await reachPage.getByRole("button", { name: "Reach map" }).click();
  await reachPage.waitForSelector("html[data-reach-done]", { timeout: 60000 });
  reachTimes.push(Date.now() - started);
  await reachPage.close();
}
const workers = await page.evaluate(() => Math.min(navigator.hardwareConcurrency || 2, 8));
console.log(`reach map of all ${915 * 730} points: median ${median(reachTimes)} ms of ${reachTimes.length} (${reachTimes.join(", ")}) on ${workers} web workers`);
await browser.close();
server.close();
