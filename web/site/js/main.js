// Starts the page: the WebAssembly core and the map picture load side by side, then the
// two windows are built from the core's layout and wired as the desktop program wires
// its windows.
import KelCore from "../core/kel-core.js";
import { AssumptionsWindow } from "./assumptions_window.js";
import { ChartWindows } from "./chart_windows.js";
import { configureFailureBox } from "./failure_box.js";
import { MainWindow } from "./main_window.js";
import { ReachOverlay } from "./reach_overlay.js";

async function loadPicture(url) {
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}

async function start() {
  const [core, picture] = await Promise.all([KelCore(), loadPicture("images/map.png")]);
  core.start();
  const layout = core.layout();
  document.title = layout.mainCaption;
  configureFailureBox(layout.texts.failureTitle);

  const main = new MainWindow(core, layout, picture);
  const assumptions = new AssumptionsWindow(core, layout);
  const charts = new ChartWindows(core, layout, core.parameters(), () => assumptions.texts());
  const reach = new ReachOverlay(core, layout, () => assumptions.texts());
  main.assumptionTexts = () => assumptions.texts();
  main.on("pointerOverMap", (x, y) => reach.readOut(x, y));
  main.on("assumptionsAsked", () => assumptions.show());
  main.on("tripOnShowChanged", (shown) => {
    assumptions.followTrip(shown ? shown.kind : null);
    charts.followTrip(shown);
    reach.followTrip(shown);
  });
  assumptions.on("returned", () => {
    main.refresh();
    charts.followAssumptions();
    reach.followAssumptions();
  });
  assumptions.on("chartAsked", (row) => charts.open(row));
  assumptions.followTrip(null);

  document.getElementById("loading").remove();
  document.documentElement.dataset.ready = "true";
  // When the page first takes a pick, for anyone measuring its start from outside.
  performance.mark("kel-ready");
  // The first control in tab order has the focus, as in the desktop window.
  main.newPicks.focus({ preventScroll: true });
}

start().catch((error) => {
  const loading = document.getElementById("loading");
  if (loading) loading.textContent = `The page could not start: ${error.message}`;
  throw error;
});

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("./sw.js").catch(() => {
      // Works online without it.
    });
  });
}
