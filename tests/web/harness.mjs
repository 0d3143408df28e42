// What the page's browser tests share: the built site served on a free localhost port,
// Debian's Chromium driven by Playwright, a page that records every console error and
// uncaught exception, and the native kel-trips the page's texts are compared with.
//
// Environment: KEL_SITE (the built site folder), KEL_TRIPS (a native kel-trips),
// KEL_WEB_TEST_MODULES (the folder npm installed playwright-core and axe-core into).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { after, before } from "node:test";
import { extname, join, normalize, resolve } from "node:path";

const modules = createRequire(resolve(process.env.KEL_WEB_TEST_MODULES, "package.json"));
export const { chromium } = modules("playwright-core");
export const axeSource = () => readFile(modules.resolve("axe-core/axe.min.js"), "utf8");

const site = process.env.KEL_SITE;
const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

export async function serveSite() {
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(site, path));
    try {
      if (!file.startsWith(normalize(site))) throw new Error("outside the site");
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The built site served and Chromium started once for a file of tests, both given to ready
// (which may be async, and is awaited), and both stopped when the file's tests have run.
export function useSiteAndBrowser(ready) {
  let server, browser;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
    await ready(server, browser);
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}

export async function launchBrowser() {
  return chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
}

// A page of the site, ready for input, whose console errors and uncaught exceptions are
// collected in page.problems; in a new context, or in the one given.
export async function openPage(browserOrContext, url, contextOptions = {}) {
  // A browser makes contexts; a context makes pages (both make pages).
  const context = browserOrContext.newContext
    ? await browserOrContext.newContext({ viewport: { width: 1000, height: 800 }, ...contextOptions })
    : browserOrContext;
  const page = await context.newPage();
  page.problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => page.problems.push(`exception: ${error.message}`));
  await page.goto(url);
  await page.waitForSelector("html[data-ready=true]");
  return page;
}

export function assertNoProblems(page) {
  assert.deepEqual(page.problems, [], "the page reported errors");
}

// The rows kel-trips prints for the trips, each "OX OY DX DY", under the assumptions.
export function kelTrips(trips, settings = {}) {
  const args = ["--json", "--jobs", "1"];
  for (const [name, value] of Object.entries(settings)) args.push("--set", `${name}=${value}`);
  const output = execFileSync(process.env.KEL_TRIPS, args, {
    input: trips.map((trip) => trip.join(" ")).join("\n") + "\n",
    encoding: "utf8",
    stdio: ["pipe", "pipe", "ignore"],
  });
  return output.trim().split("\n").map((line) => JSON.parse(line));
}

export const figureFieldNames = ["Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"];

export async function figureTexts(page) {
  return page.evaluate((names) => Object.fromEntries(names.map((name) => [name, document.getElementById(name).value])), figureFieldNames);
}

// A press on the map at a picture pixel, through the real pointer at the middle of that
// pixel on the screen, whatever the scale.
export async function pressPicturePixel(page, x, y, options = {}) {
  const point = await page.evaluate(
    ([x, y]) => {
      const canvas = document.getElementById("Image1");
      const box = canvas.getBoundingClientRect();
      return { x: box.left + ((x + 0.5) * box.width) / canvas.width, y: box.top + ((y + 0.5) * box.height) / canvas.height };
    },
    [x, y],
  );
  if (options.touch) {
    await page.touchscreen.tap(point.x, point.y);
  } else {
    await page.mouse.click(point.x, point.y, { button: options.button ?? "left" });
  }
}

export async function pixelColour(page, x, y) {
  return page.evaluate(
    ([x, y]) => [...document.getElementById("Image1").getContext("2d").getImageData(x, y, 1, 1).data.slice(0, 3)],
    [x, y],
  );
}
