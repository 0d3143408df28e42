// A worker of the reach map: computes the measure at every point of the rows it is sent,
// with its own instance of the core, and sends the values back.
import KelCore from "../core/kel-core.js";

const core = KelCore();

self.addEventListener("message", async (event) => {
  const { job, ox, oy, measure, texts, firstRow, rowCount } = event.data;
  const kel = await core;
  const values = kel.reachRows(ox, oy, measure, texts, firstRow, rowCount);
  self.postMessage({ job, firstRow, rowCount, values }, [values.buffer]);
});
