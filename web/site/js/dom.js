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

// A window of the page dragged by its title bar, as a desktop window is moved aside to
// uncover what lies under it. Its place goes in --window-left and --window-top, in page
// pixels for an absolutely placed window and in viewport pixels for a fixed one.
export function makeMovable(movable, titleBar) {
  let drag = null;
  titleBar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest("button")) return;
    event.preventDefault();
    titleBar.setPointerCapture(event.pointerId);
    const box = movable.getBoundingClientRect();
    const fixed = getComputedStyle(movable).position === "fixed";
    drag = { dx: event.clientX - box.left, dy: event.clientY - box.top, fixed };
  });
  titleBar.addEventListener("pointermove", (event) => {
    if (!drag) return;
    // Some of the title bar stays on the screen, so the window can always be taken back.
    const left = Math.min(Math.max(event.clientX - drag.dx, 48 - movable.offsetWidth), window.innerWidth - 48);
    const top = Math.min(Math.max(event.clientY - drag.dy, 0), window.innerHeight - 28);
    movable.style.setProperty("--window-left", `${left + (drag.fixed ? 0 : window.scrollX)}px`);
    movable.style.setProperty("--window-top", `${top + (drag.fixed ? 0 : window.scrollY)}px`);
    movable.classList.add("moved");
  });
  const stop = () => {
    drag = null;
  };
  titleBar.addEventListener("pointerup", stop);
  titleBar.addEventListener("pointercancel", stop);
}
