// The time of a key in the WebAssembly build under Node.js, beside BM_NamedKeyPress of
// bench_calculator (the same keys, natively):
//   node bench/wasm-key.mjs [build/wasm]
// Presses the keys through velmora-core's Calculator.press, as the web app does, in rounds of
// the whole sequence after a warm-up, and prints the median of nine runs in nanoseconds a key.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const keys = ['1', '2', '5', '0', '0', 'G4', '=', '7', '5', '×', '3', '=', 'M+', '9', '9', '+',
  '1', '2', '.', '5', '%', '=', 'G7', 'MR', '-', '4', '0', '=', 'MC', 'AC'];
const folder = resolve(process.argv[2] ?? 'build/wasm');
// The module is an ES module for the browser; under Node.js emscripten's glue still reaches for
// the CommonJS globals.
globalThis.__dirname = folder;
globalThis.require = createRequire(`${folder}/velmora-core.js`);
const { default: createVelmoraCore } =
  await import(pathToFileURL(`${folder}/velmora-core.js`).href);
const core = await createVelmoraCore({ wasmBinary: readFileSync(`${folder}/velmora-core.wasm`) });
const calculator = new core.Calculator('en_IN');

function run(rounds) {
  const start = process.hrtime.bigint();
  for (let round = 0; round < rounds; ++round)
    for (const key of keys) calculator.press(key);
  return Number(process.hrtime.bigint() - start) / (rounds * keys.length);
}

run(2000);
const runs = Array.from({ length: 9 }, () => run(5000)).sort((a, b) => a - b);
console.log(`per_key ${runs[4].toFixed(0)} ns (median of 9 runs of ${5000 * keys.length} keys)`);
calculator.delete();
