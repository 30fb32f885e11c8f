// What the browser tests share: the built site served on 127.0.0.1, Debian's chromium started
// headless through puppeteer-core (never a downloaded browser) with a fresh profile, console
// errors collected, and velmora-calc of the WebAssembly build for the expected tapes.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const wasm = process.env.VELMORA_WASM_BUILD ?? join(root, 'build/wasm');
export const site = join(wasm, 'site');
export const screenshots = join(wasm, 'screenshots');
const require = createRequire(join(root, 'web/package.json'));
export const puppeteer = require('puppeteer-core');
export const axeSource = require('axe-core').source;
const { serve } = await import(pathToFileURL(join(root, 'web/serve.mjs')).href);

export const chromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'];

export async function startSite() {
  const server = await serve(site, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// A browser with a profile of its own; `close()` ends it and removes the profile.
export async function startBrowser(extraFlags = []) {
  const profile = mkdtempSync(join(tmpdir(), 'velmora-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [...chromiumFlags, `--user-data-dir=${profile}`, '--lang=en-IN', ...extraFlags],
    ignoreDefaultArgs: ['--headless=new'],
  });
  return {
    browser,
    port: Number(new URL(browser.wsEndpoint()).port),
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page that records every console error and uncaught exception into `errors`.
export async function openPage(browser, url, viewport) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  return { page, errors };
}

export async function screenshot(page, name) {
  mkdirSync(screenshots, { recursive: true });
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

export async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const result = await page.evaluate(async () => await window.axe.run(document, {
    resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// The tape's lines as velmora-calc of the WebAssembly build writes them to CSV.
export function calcTapeLines(args) {
  const csv = execFileSync('node', [join(wasm, 'velmora-calc.js'), '--export', 'csv', '-', ...args],
    { encoding: 'utf8' });
  return csv.trim().split('\r\n').slice(1).map((row) => {
    const fields = [...row.matchAll(/("([^"]|"")*"|[^,]*)(,|$)/g)].map((m) => m[1]);
    const line = fields[1].startsWith('"') ? fields[1].slice(1, -1).replace(/""/g, '"') : fields[1];
    return /^'[=+\-@]/.test(line) ? line.slice(1) : line;
  });
}

export async function tapeOnScreen(page) {
  return page.$$eval('#tape .line', (lines) => lines.map((line) => line.textContent));
}
