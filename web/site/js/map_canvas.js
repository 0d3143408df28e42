// The map picture and its canvas: replays the drawing steps the core gives (pen width and
// colour, brush colour, moves, lines and filled circles, with a pen and brush that last
// from one step to the next), puts the clean map back, and turns a pointer position into
// the picture pixel under it at any zoom and pixel ratio.

export class MapCanvas {
  constructor(canvas, cleanPicture) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
    this.cleanPicture = cleanPicture;
    this.restore();
  }

  // The clean map with a fresh canvas: black pen of width 1, white brush.
  restore() {
    this.context.drawImage(this.cleanPicture, 0, 0);
    this.penWidth = 1;
    this.penColour = "#000000";
    this.brushColour = "#ffffff";
    this.position = { x: 0, y: 0 };
  }

  replay(steps) {
    for (const step of steps) this.take(step);
  }

  take(step) {
    switch (step.step) {
      case "penWidth":
        this.penWidth = step.width;
        break;
      case "penColour":
        this.penColour = step.colour;
        break;
      case "brushColour":
        this.brushColour = step.colour;
        break;
      case "moveTo":
        this.position = { x: step.x, y: step.y };
        break;
      case "lineTo":
        this.line(step.x, step.y);
        break;
      case "ellipse":
        this.ellipse(step.x1, step.y1, step.x2, step.y2);
        break;
      default:
        throw new Error(`unknown drawing step ${step.step}`);
    }
  }

  stroke() {
    const c = this.context;
    c.lineWidth = Math.max(this.penWidth, 1);
    c.strokeStyle = this.penColour;
    c.lineCap = "round";
    c.lineJoin = "round";
    c.stroke();
  }

  // Through the centres of the end pixels, as the desktop's lines run.
  line(x, y) {
    const c = this.context;
    c.beginPath();
    c.moveTo(this.position.x + 0.5, this.position.y + 0.5);
    c.lineTo(x + 0.5, y + 0.5);
    this.stroke();
    this.position = { x, y };
  }

  // The ellipse inscribed in the rectangle, its right and bottom edges excluded.
  ellipse(x1, y1, x2, y2) {
    const left = Math.min(x1, x2);
    const top = Math.min(y1, y2);
    const width = Math.abs(x2 - x1);
    const height = Math.abs(y2 - y1);
    const c = this.context;
    c.beginPath();
    c.ellipse(left + width / 2, top + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
    c.fillStyle = this.brushColour;
    c.fill();
    this.stroke();
  }

  // The picture pixel under a point of the viewport. The canvas shows the whole picture
  // scaled to its box, so this holds at any zoom, pixel ratio and crop.
  pixelAt(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(((clientX - box.left) * this.canvas.width) / box.width);
    const y = Math.floor(((clientY - box.top) * this.canvas.height) / box.height);
    return { x, y };
  }
}

// The keyboard's pointer on the map: a cross-hair the arrow keys move.
export class Crosshair {
  constructor(canvas) {
    this.context = canvas.getContext("2d");
    this.width = canvas.width;
    this.height = canvas.height;
    this.position = { x: 315, y: 361 };
  }

  moveTo(x, y) {
    this.position = {
      x: Math.min(Math.max(x, 0), this.width - 1),
      y: Math.min(Math.max(y, 0), this.height - 1),
    };
    this.draw();
  }

  moveBy(dx, dy) {
    this.moveTo(this.position.x + dx, this.position.y + dy);
  }

  draw() {
    const c = this.context;
    const { x, y } = this.position;
    c.clearRect(0, 0, this.width, this.height);
    for (const [colour, width] of [
      ["#ffffff", 3],
      ["#000000", 1],
    ]) {
      c.strokeStyle = colour;
      c.lineWidth = width;
      c.beginPath();
      c.moveTo(x - 12 + 0.5, y + 0.5);
      c.lineTo(x - 3 + 0.5, y + 0.5);
      c.moveTo(x + 3 + 0.5, y + 0.5);
      c.lineTo(x + 12 + 0.5, y + 0.5);
      c.moveTo(x + 0.5, y - 12 + 0.5);
      c.lineTo(x + 0.5, y - 3 + 0.5);
      c.moveTo(x + 0.5, y + 3 + 0.5);
      c.lineTo(x + 0.5, y + 12 + 0.5);
      c.stroke();
    }
  }
}
