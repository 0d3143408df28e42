// The assumptions window of the page: the 18 fields in their three frames, their captions,
// the notes and "RETURN". It is not modal: the map stays usable while it is open. It knows
// nothing of the main window; whoever shows figures listens for "returned".
import { element, makeMovable, placeAt } from "./dom.js";
import { SpinField } from "./spin_field.js";

export class AssumptionsWindow {
  constructor(core, layout) {
    this.core = core;
    this.layout = layout;
    this.listeners = { returned: [], chartAsked: [] };
    this.window = element("section", { id: "Form2", className: "window assumptions-window", tabIndex: -1, hidden: true }, { role: "dialog", "aria-labelledby": "Form2-caption" });
    this.build();
    document.body.append(this.window);
    this.lastFocused = null;
    this.window.addEventListener("focusin", (event) => {
      if (event.target !== this.window) this.lastFocused = event.target;
    });
  }

  on(event, listener) {
    this.listeners[event].push(listener);
  }

  emit(event, ...values) {
    for (const listener of this.listeners[event]) listener(...values);
  }

  build() {
    const { layout, core } = this;
    const titleBar = element("div", { className: "title-bar" });
    const caption = element("h2", { id: "Form2-caption", className: "caption", textContent: layout.assumptionsCaption });
    this.closeBox = element("button", { type: "button", className: "close-box", textContent: "×" }, { "aria-label": "Close" });
    titleBar.append(caption, this.closeBox);
    const client = element("div", { className: "client", id: "Form2-client" });
    for (const frame of layout.frames) {
      const made = element("div", { id: frame.name, className: "frame" }, { role: "group", "aria-label": frame.accessibleName });
      placeAt(made, frame.box);
      client.append(made);
    }
    this.returnButton = element("button", { id: "Form2-" + layout.returnButton.name, type: "button", className: "command large", textContent: layout.returnButton.caption });
    placeAt(this.returnButton, layout.returnButton.box);
    client.append(this.returnButton);

    this.fields = core.parameters().map((parameter, row) => {
      const field = new SpinField(core, row, parameter, layout.spinTiming);
      const label = element("label", { id: parameter.labelName, className: "label large caption-label", htmlFor: parameter.field, textContent: parameter.caption });
      if (parameter.maroon) label.classList.add("maroon");
      placeAt(label, { left: parameter.labelLeft, top: parameter.box.top, width: 0, height: 24 });
      const chart = element(
        "button",
        { type: "button", className: "chart-button", tabIndex: -1, title: layout.texts.noTripYet },
        { "aria-label": `${layout.texts.sensitivityItem} ${parameter.caption}`, "aria-disabled": "true" },
      );
      // Between the frame and the notes, clear of the longest caption.
      placeAt(chart, { left: 466, top: parameter.box.top, width: 13, height: parameter.box.height });
      chart.addEventListener("click", () => this.askChart(row));
      field.input.setAttribute("aria-keyshortcuts", "Shift+F10");
      field.input.addEventListener("keydown", (event) => {
        if (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey)) {
          event.preventDefault();
          this.askChart(row);
        }
      });
      field.chartButton = chart;
      client.append(field.box, label, chart);
      return field;
    });

    this.notes = element("textarea", { id: layout.notes.name, className: "notes", value: core.notesText(), spellcheck: false }, { "aria-label": layout.notes.caption });
    placeAt(this.notes, layout.notes.box);
    client.append(this.notes);
    this.window.append(titleBar, client);

    // Leaving a field for another control of this window, or for the window itself,
    // commits it; going over to the map, or the window hiding, does not.
    for (const field of this.fields) {
      field.input.addEventListener("focusout", (event) => {
        if (event.relatedTarget && this.window.contains(event.relatedTarget) && !this.window.hidden) field.commit();
      });
    }
    makeMovable(this.window, titleBar);
    this.returnButton.addEventListener("click", () => this.returnClicked());
    this.closeBox.addEventListener("click", () => this.hide());
    this.window.addEventListener("keydown", (event) => {
      if (event.key === "Escape") this.hide();
    });
  }

  texts() {
    return this.fields.map((field) => field.text);
  }

  shown() {
    return !this.window.hidden;
  }

  // Shown as the desktop shows it: over the main window. Shown already, nothing changes.
  show() {
    if (this.shown()) return;
    this.window.hidden = false;
    (this.lastFocused ?? this.returnButton).focus();
  }

  hide() {
    if (!this.shown()) return;
    for (const field of this.fields) field.release();
    const hadFocus = this.window.contains(document.activeElement);
    this.window.hidden = true;
    if (hadFocus) document.getElementById(this.layout.assumptions.name)?.focus();
  }

  // Every field is committed (only the one being edited can differ from its committed
  // text), the window hides, and the listeners take the values up.
  returnClicked() {
    for (const field of this.fields) field.commit();
    this.hide();
    this.emit("returned");
  }

  // Whether a chart can be opened, and why not, follows the trip on show.
  followTrip(kind) {
    const reason = kind == null ? this.layout.texts.noTripYet : this.layout.texts.bicycleTrip;
    const chartable = this.core.chartable(kind);
    for (const field of this.fields) {
      field.chartButton.setAttribute("aria-disabled", String(!chartable));
      field.chartButton.title = chartable ? this.layout.texts.sensitivityItem : reason;
    }
    this.chartable = chartable;
  }

  askChart(row) {
    if (this.chartable) this.emit("chartAsked", row);
  }
}
