// Small helpers for building the page's controls from the core's layout tables.

export function element(tag, properties = {}, attributes = {}) {
  const made = document.createElement(tag);
  Object.assign(made, properties);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  return made;
}

// Places a control at its box in client pixels. The box goes in as custom properties, so
// the style sheet decides whether it applies (the desktop arrangement) or the control
// follows the flow (a narrow screen), where the top orders the column.
export function placeAt(control, box) {
  control.style.setProperty("--left", `${box.left}px`);
  control.style.setProperty("--top", `${box.top}px`);
  control.style.setProperty("--width", `${box.width}px`);
  control.style.setProperty("--height", `${box.height}px`);
  control.style.setProperty("--order", String(box.top));
  control.classList.add("placed");
}

export function setShown(control, shown) {
  control.hidden = !shown;
}
