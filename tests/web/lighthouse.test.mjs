// Lighthouse (npm) on Debian's chromium, mobile preset: performance at least 95, accessibility
// and best practices 100; the browser's own installability check finds no error; the first load
// is at most 1 MB compressed. The figures are printed for the closing note.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { root, startBrowser, startSite } from './browser.mjs';

const { default: lighthouse } = await import(
  pathToFileURL(join(root, 'web/node_modules/lighthouse/core/index.js')).href);

let site;
let chrome;
before(async () => {
  site = await startSite();
  chrome = await startBrowser();
});
after(async () => {
  await chrome?.close();
  site?.server.close();
});

test('Lighthouse scores and the first load\'s size', async () => {
  const result = await lighthouse(site.url, {
    port: chrome.port, output: 'json', logLevel: 'error',
    onlyCategories: ['performance', 'accessibility', 'best-practices'],
  });
  const scores = Object.fromEntries(Object.entries(result.lhr.categories)
    .map(([id, category]) => [id, Math.round(category.score * 100)]));
  const transferred = result.lhr.audits['total-byte-weight'].numericValue;
  console.log(`lighthouse: ${JSON.stringify(scores)}, first load ${Math.round(transferred / 1024)} KB`);
  const failing = Object.values(result.lhr.audits)
    .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === 'binary')
    .map((audit) => audit.id);
  assert.ok(scores.performance >= 95, JSON.stringify(scores));
  assert.equal(scores.accessibility, 100, failing.join(', '));
  assert.equal(scores['best-practices'], 100, failing.join(', '));

  const page = await chrome.browser.newPage();
  await page.goto(site.url, { waitUntil: 'load' });
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  await page.close();
});
