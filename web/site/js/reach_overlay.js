// The reach map as an overlay on the map: switched on and off, from the origin of the trip
// on show, for a measure chosen; its rows computed by web workers (each with its own core)
// and drawn as they arrive, in the colours, contours and legend the core gives.
import { element } from "./dom.js";

const BAND = 10; // rows a worker computes at a time

export class ReachOverlay {
  constructor(core, layout, assumptionTexts) {
    this.core = core;
    this.height = layout.pictureHeight;
    this.assumptionTexts = assumptionTexts;
    this.canvas = document.getElementById("reach");
    this.context = this.canvas.getContext("2d");
    this.onShow = null;
    this.job = 0;
    this.workers = [];
    this.reach = null;
    this.build(core.reachMeasures());
  }

  build(measures) {
    this.bar = document.getElementById("reach-bar");
    this.toggle = element("button", { type: "button", className: "command small", textContent: "Reach map", disabled: true }, { "aria-pressed": "false" });
    this.measure = element("select", { className: "reach-measure" }, { "aria-label": "Measure" });
    for (const [index, measure] of measures.entries()) this.measure.append(element("option", { value: String(index), textContent: measure.title }));
    this.status = element("span", { className: "reach-status" }, { role: "status" });
    this.legend = element("ul", { className: "reach-legend", hidden: true }, { "aria-label": "Reach map legend" });
    this.bar.append(this.toggle, this.measure, this.status, this.legend);
    this.toggle.addEventListener("click", () => this.switchTo(this.toggle.getAttribute("aria-pressed") !== "true"));
    this.measure.addEventListener("change", () => this.start());
  }

  on() {
    return this.toggle.getAttribute("aria-pressed") === "true";
  }

  switchTo(on) {
    this.toggle.setAttribute("aria-pressed", String(on));
    this.canvas.hidden = !on;
    this.legend.hidden = !on;
    if (on) this.start();
    else this.stop();
  }

  // The trip on show changed: a map from its origin, or none where it has no figures.
  followTrip(shown) {
    this.onShow = shown && this.core.chartable(shown.kind) ? shown : null;
    this.toggle.disabled = !this.onShow;
    if (!this.onShow) {
      if (this.on()) this.switchTo(false);
      return;
    }
    if (this.on()) this.start();
  }

  followAssumptions() {
    if (this.on()) this.start();
  }

  pool() {
    if (this.workers.length === 0) {
      const count = Math.max(1, Math.min(navigator.hardwareConcurrency || 2, 8));
      for (let k = 0; k < count; k += 1) {
        const worker = new Worker(new URL("./reach_worker.js", import.meta.url), { type: "module" });
        worker.addEventListener("message", (event) => this.received(worker, event.data));
        this.workers.push(worker);
      }
    }
    return this.workers;
  }

  stop() {
    this.job += 1;
    this.status.textContent = "";
  }

  start() {
    if (!this.onShow || !this.on()) return;
    this.job += 1;
    const job = this.job;
    const measure = Number(this.measure.value);
    this.reach?.delete();
    this.reach = new this.core.PageReach(this.onShow.ox, this.onShow.oy, measure);
    this.request = { job, ox: this.onShow.ox, oy: this.onShow.oy, measure, texts: this.assumptionTexts() };
    this.nextRow = 0;
    this.rowsDone = 0;
    this.started = performance.now();
    this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.status.textContent = "Computing… 0 %";
    for (const worker of this.pool()) this.send(worker);
  }

  send(worker) {
    if (this.nextRow >= this.height) return;
    const rowCount = Math.min(BAND, this.height - this.nextRow);
    worker.postMessage({ ...this.request, firstRow: this.nextRow, rowCount });
    this.nextRow += rowCount;
  }

  received(worker, { job, firstRow, rowCount, values }) {
    if (job !== this.job) {
      // A stale answer; the worker takes up the current map's rows.
      if (this.request && this.request.job === this.job) this.send(worker);
      return;
    }
    this.send(worker);
    this.reach.setRows(firstRow, values);
    this.rowsDone += rowCount;
    // The row above as well: its contours depend on this one.
    const from = Math.max(firstRow - 1, 0);
    this.draw(from, firstRow + rowCount - from);
    if (this.rowsDone < this.height) {
      this.status.textContent = `Computing… ${Math.floor((100 * this.rowsDone) / this.height)} %`;
      return;
    }
    // All rows in: drawn again in the scale of the whole map.
    this.draw(0, this.height);
    this.seconds = (performance.now() - this.started) / 1000;
    this.status.textContent = this.reach.title(this.request.texts);
    this.showLegend();
    document.documentElement.dataset.reachDone = String(this.job);
  }

  draw(firstRow, rowCount) {
    const pixels = this.reach.render(firstRow, rowCount);
    this.context.putImageData(new ImageData(pixels, this.canvas.width, rowCount), 0, firstRow);
  }

  showLegend() {
    this.legend.replaceChildren(
      ...this.reach.legend().map((entry) => {
        const swatch = element("span", { className: entry.line ? "swatch line" : "swatch" }, { "aria-hidden": "true" });
        swatch.style.setProperty("--swatch", entry.colour);
        const item = element("li");
        item.append(swatch, entry.text);
        return item;
      }),
    );
  }

  // The measure at a picture point, for the read-out under the pointer.
  readOut(x, y) {
    if (!this.on() || !this.reach || this.rowsDone < this.height) return;
    this.status.textContent = `(${x}, ${y}): ${this.reach.valueText(x, y)}`;
  }
}
