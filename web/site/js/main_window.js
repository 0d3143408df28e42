// The main window of the page: the map with its picks and the column of buttons and figure
// fields. Every press and click goes to the core's map session, which says what to draw,
// write, show and hide; this file only carries that out.
import { element, placeAt, setShown } from "./dom.js";
import { reportFailure } from "./failure_box.js";
import { Crosshair, MapCanvas } from "./map_canvas.js";

export class MainWindow {
  constructor(core, layout, cleanPicture) {
    this.core = core;
    this.layout = layout;
    this.listeners = { tripOnShowChanged: [], assumptionsAsked: [], pointerOverMap: [] };
    this.assumptionTexts = () => [];
    this.client = document.getElementById("Form1-client");
    this.map = new MapCanvas(document.getElementById("Image1"), cleanPicture);
    this.crosshair = new Crosshair(document.getElementById("crosshair"));
    this.buildControls();
    this.session = new core.PageMap(this.view());
    this.wireMap();
  }

  on(event, listener) {
    this.listeners[event].push(listener);
  }

  // The controls in tab order, which the document order gives: "New O/D", "Show Route",
  // Edit1 to Edit8, "ASSUMPTIONS", the bicycle notice.
  buildControls() {
    const { layout } = this;
    const controls = document.getElementById("Form1-controls");
    for (const label of layout.labels) {
      const made = element("div", { id: label.name, textContent: label.caption, className: "label large" });
      placeAt(made, label.box);
      controls.append(made);
    }
    this.newPicks = this.button(layout.newPicks, "large");
    this.showRoute = this.button(layout.showRoute, "large");
    this.figureFields = new Map();
    for (const field of layout.figureFields) {
      const made = element(
        "input",
        { id: field.name, type: "text", className: "figure", spellcheck: false, autocomplete: "off" },
        { "aria-label": field.accessibleName },
      );
      placeAt(made, field.box);
      this.figureFields.set(field.name, made);
    }
    this.assumptionsButton = this.button(layout.assumptions, "small");
    this.notice = element(
      "input",
      { id: layout.bicycleNotice.name, type: "text", className: "notice", value: layout.bicycleNotice.caption },
      { "aria-label": "Bicycle notice" },
    );
    placeAt(this.notice, layout.bicycleNotice.box);
    this.notice.hidden = true;
    controls.append(this.newPicks, this.showRoute, ...this.figureFields.values(), this.assumptionsButton, this.notice);
    // Hidden until the first press on the map or the first "Show Route".
    this.assumptionsButton.hidden = true;

    this.showRoute.addEventListener("click", () => this.run(() => this.session.showRoute()));
    this.newPicks.addEventListener("click", () => this.run(() => this.session.newOriginDestination()));
    this.assumptionsButton.addEventListener("click", () => {
      for (const listener of this.listeners.assumptionsAsked) listener();
    });
  }

  button(captioned, size) {
    const made = element("button", { id: captioned.name, type: "button", textContent: captioned.caption, className: `command ${size}` });
    placeAt(made, captioned.box);
    return made;
  }

  // What the core's map session asks of the page.
  view() {
    return {
      showPickButtons: () => {
        setShown(this.assumptionsButton, true);
        setShown(this.newPicks, true);
        setShown(this.showRoute, true);
      },
      showAssumptionsButton: () => setShown(this.assumptionsButton, true),
      setBicycleNoticeVisible: (visible) => setShown(this.notice, visible),
      draw: (steps) => this.map.replay(steps),
      writeField: (name, text) => {
        const field = this.figureFields.get(name);
        field.value = text;
        // The start of a text longer than the field shows, as in a freshly set field.
        field.scrollLeft = 0;
      },
      clearFigureFields: () => {
        for (const field of this.figureFields.values()) field.value = "";
      },
      restoreCleanMap: () => this.map.restore(),
      assumptionTexts: () => this.assumptionTexts(),
      tripOnShowChanged: (shown) => {
        for (const listener of this.listeners.tripOnShowChanged) listener(shown);
      },
    };
  }

  // Runs one handler of the core; a failure it reports goes in the failure box.
  run(handler) {
    const failure = handler();
    if (failure) reportFailure(failure);
    return failure;
  }

  press(x, y) {
    this.crosshair.moveTo(x, y);
    return this.run(() => this.session.press(x, y));
  }

  refresh() {
    return this.run(() => this.session.refresh());
  }

  wireMap() {
    const canvas = this.map.canvas;
    // A press anywhere on the client area that no control covers is a press on the map.
    const onMap = (event) => event.target === canvas || event.target === this.client || event.target.id === "map-view";
    const pressAt = (event) => {
      const { x, y } = this.map.pixelAt(event.clientX, event.clientY);
      this.press(x, y);
    };
    this.client.addEventListener("pointerdown", (event) => {
      if (!onMap(event)) return;
      if (event.pointerType === "touch") {
        this.pendingTap = event.pointerId;
        return;
      }
      if (event.target === canvas) {
        // The map takes the focus as a field would, without a scroll.
        event.preventDefault();
        canvas.focus({ preventScroll: true });
      }
      pressAt(event);
    });
    // A finger picks where it lifts, unless the browser took the touch for a scroll or a
    // zoom (it then cancels the pointer).
    this.client.addEventListener("pointerup", (event) => {
      if (event.pointerType !== "touch" || this.pendingTap !== event.pointerId) return;
      this.pendingTap = undefined;
      if (onMap(event)) pressAt(event);
    });
    this.client.addEventListener("pointercancel", () => {
      this.pendingTap = undefined;
    });
    this.client.addEventListener("contextmenu", (event) => {
      if (onMap(event)) event.preventDefault();
    });
    canvas.addEventListener("pointermove", (event) => {
      const { x, y } = this.map.pixelAt(event.clientX, event.clientY);
      for (const listener of this.listeners.pointerOverMap) listener(x, y);
    });
    canvas.addEventListener("focus", () => this.crosshair.draw());
    canvas.addEventListener("keydown", (event) => this.mapKey(event));
  }

  mapKey(event) {
    const step = event.shiftKey ? 10 : 1;
    const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] };
    if (moves[event.key]) {
      this.crosshair.moveBy(...moves[event.key]);
    } else if (event.key === "Enter" || event.key === " ") {
      if (event.repeat) return event.preventDefault();
      const { x, y } = this.crosshair.position;
      this.press(x, y);
    } else {
      return;
    }
    event.preventDefault();
  }
}
