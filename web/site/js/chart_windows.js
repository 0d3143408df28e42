// The sensitivity charts of the page: each a non-modal panel with the chart the core draws
// as SVG for the trip on show over one field's whole range, which follows the trip and
// the assumptions as the desktop's chart windows do, and saves as SVG or PNG.
import { element, makeMovable } from "./dom.js";
import { reportFailure } from "./failure_box.js";

export class ChartWindows {
  constructor(core, layout, parameters, assumptionTexts) {
    this.core = core;
    this.layout = layout;
    this.parameters = parameters;
    this.assumptionTexts = assumptionTexts;
    this.area = document.getElementById("charts");
    this.charts = [];
    this.onShow = null;
  }

  // The trip on show changed: charts take it up when it has figures, and otherwise say
  // that they show an earlier trip.
  followTrip(shown) {
    this.onShow = shown;
    const chartable = this.core.chartable(shown ? shown.kind : null);
    for (const chart of this.charts) {
      if (chartable) {
        chart.trip = shown;
        chart.notice = "";
      } else {
        chart.notice = this.core.earlierTripNotice(shown ? shown.kind : null);
      }
    }
    this.drawAll();
  }

  followAssumptions() {
    this.drawAll();
  }

  open(row) {
    if (!this.onShow || !this.core.chartable(this.onShow.kind)) return;
    const parameter = this.parameters[row];
    const panel = element("section", { className: "chart-window", tabIndex: -1 }, { role: "dialog", "aria-label": `${this.layout.texts.sensitivityItem.replace(/…$/, "")}: ${parameter.caption}` });
    const bar = element("div", { className: "title-bar" });
    const title = element("h2", { className: "caption", textContent: `Sensitivity: ${parameter.caption}` });
    const close = element("button", { type: "button", className: "close-box", textContent: "×" }, { "aria-label": "Close" });
    bar.append(title, close);
    const notice = element("p", { className: "chart-notice", hidden: true }, { role: "status" });
    const picture = element("img", { className: "chart-picture", alt: "" });
    const buttons = element("div", { className: "chart-buttons" });
    const saveSvg = element("button", { type: "button", className: "command small", textContent: "Save SVG" });
    const savePng = element("button", { type: "button", className: "command small", textContent: "Save PNG" });
    buttons.append(saveSvg, savePng);
    panel.append(bar, notice, picture, buttons);
    makeMovable(panel, bar);
    const chart = { row, parameter, trip: this.onShow, notice: "", panel, picture, noticeLine: notice, svg: "" };
    close.addEventListener("click", () => this.close(chart));
    panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") this.close(chart);
    });
    saveSvg.addEventListener("click", () => this.save(chart, "svg"));
    savePng.addEventListener("click", () => this.save(chart, "png"));
    this.charts.push(chart);
    this.area.append(panel);
    this.draw(chart);
    panel.focus();
  }

  close(chart) {
    this.charts = this.charts.filter((open) => open !== chart);
    URL.revokeObjectURL(chart.picture.src);
    chart.panel.remove();
  }

  drawAll() {
    for (const chart of [...this.charts]) this.draw(chart);
  }

  draw(chart) {
    const { trip } = chart;
    const answer = this.core.chartSvg(chart.row, trip.ox, trip.oy, trip.dx, trip.dy, this.assumptionTexts(), this.layout.chartWidth, this.layout.chartHeight);
    chart.noticeLine.textContent = chart.notice;
    chart.noticeLine.hidden = !chart.notice;
    if (answer.failure) {
      reportFailure(answer.failure);
      return;
    }
    chart.svg = answer.svg;
    const old = chart.picture.src;
    chart.picture.src = URL.createObjectURL(new Blob([answer.svg], { type: "image/svg+xml" }));
    chart.picture.alt = `Sensitivity chart of the trip over ${chart.parameter.caption}`;
    if (old) URL.revokeObjectURL(old);
  }

  async save(chart, format) {
    const name = `sensitivity-${chart.parameter.name}.${format}`;
    let blob = new Blob([chart.svg], { type: "image/svg+xml" });
    if (format === "png") blob = await this.pngOf(chart, blob);
    const link = element("a", { href: URL.createObjectURL(blob), download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The drawing on white, at the size it is saved at.
  async pngOf(chart, svg) {
    const image = new Image();
    image.src = URL.createObjectURL(svg);
    await image.decode();
    const canvas = element("canvas", { width: this.layout.chartWidth, height: this.layout.chartHeight });
    const context = canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    URL.revokeObjectURL(image.src);
    return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
  }
}
