// One assumption field: a text field with two arrow buttons at its right edge, whose whole
// state is its text. Values, commits and steps come from the core's field rules; this
// file carries the user's input to them.
import { beep } from "./beep.js";
import { element, placeAt } from "./dom.js";

// The decimal separator of the user's regional settings.
const decimalSeparator = new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === "decimal")?.value ?? ".";

export class SpinField {
  constructor(core, row, parameter, timing) {
    this.core = core;
    this.row = row;
    this.parameter = parameter;
    this.timing = timing;
    this.input = element(
      "input",
      { id: parameter.field, type: "text", value: parameter.defaultText, className: "spin-text", spellcheck: false, autocomplete: "off" },
      { role: "spinbutton", inputmode: "numeric", "aria-valuemin": parameter.minimum, "aria-valuemax": parameter.maximum },
    );
    this.up = element("div", { className: "arrow up" }, { "aria-hidden": "true", "data-direction": "1" });
    this.down = element("div", { className: "arrow down" }, { "aria-hidden": "true", "data-direction": "-1" });
    this.box = element("div", { className: "spin" });
    this.box.append(this.input, this.up, this.down);
    placeAt(this.box, parameter.box);
    this.updateValue();
    this.wire();
  }

  get text() {
    return this.input.value;
  }

  set text(text) {
    this.input.value = text;
    this.updateValue();
  }

  value() {
    return this.core.fieldValue(this.row, this.text);
  }

  // What screen readers announce: the value the text stands for.
  updateValue() {
    this.input.setAttribute("aria-valuenow", String(this.value()));
    this.input.setAttribute("aria-valuetext", this.text);
  }

  // Brought into the range as leaving the field does; rewritten only when that changes it.
  commit() {
    const committed = this.core.committedText(this.row, this.text);
    if (committed !== this.text) this.text = committed;
  }

  step(direction) {
    this.text = this.core.steppedText(this.row, this.text, direction);
  }

  wire() {
    const input = this.input;
    input.addEventListener("input", () => this.updateValue());
    input.addEventListener("beforeinput", (event) => {
      if (event.inputType !== "insertText" || event.data === null) return;
      if (![...event.data].every((c) => this.accepted(c))) {
        event.preventDefault();
        beep();
      }
    });
    input.addEventListener("keydown", (event) => {
      if (event.key === "ArrowUp" || event.key === "ArrowDown") {
        event.preventDefault();
        this.step(event.key === "ArrowUp" ? 1 : -1);
      } else if (event.key === "Enter") {
        event.preventDefault();
        beep();
      }
    });
    this.stops = [];
    for (const arrow of [this.up, this.down]) this.wireArrow(arrow);
  }

  // A held arrow lets go when the window hides.
  release() {
    for (const stop of this.stops) stop();
  }

  accepted(character) {
    if (character === decimalSeparator) return true;
    return this.core.typedCharacterAccepted(character.codePointAt(0), decimalSeparator.codePointAt(0));
  }

  // An arrow steps once when released over it; held, it repeats after the first delay and
  // then at every interval, but only while the pointer is over it (shown pressed).
  wireArrow(arrow) {
    const direction = Number(arrow.dataset.direction);
    let held = null;
    const over = (event) => {
      const box = arrow.getBoundingClientRect();
      return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
    };
    const stop = () => {
      if (!held) return;
      clearTimeout(held.timer);
      arrow.classList.remove("pressed");
      held = null;
    };
    const repeat = (delay) => {
      held.timer = setTimeout(() => {
        if (!held) return;
        if (held.over) this.step(direction);
        repeat(this.timing.repeatInterval);
      }, delay);
    };
    arrow.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      if (document.activeElement !== this.input) this.input.focus();
      arrow.setPointerCapture(event.pointerId);
      held = { over: true };
      arrow.classList.add("pressed");
      repeat(this.timing.firstRepeatDelay);
    });
    arrow.addEventListener("pointermove", (event) => {
      if (!held) return;
      held.over = over(event);
      arrow.classList.toggle("pressed", held.over);
    });
    arrow.addEventListener("pointerup", (event) => {
      if (!held) return;
      const release = held.over && over(event);
      stop();
      if (release) this.step(direction);
    });
    arrow.addEventListener("pointercancel", stop);
    arrow.addEventListener("lostpointercapture", stop);
    this.stops.push(stop);
  }
}
