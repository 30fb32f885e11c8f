// Velmora in Debian's chromium, headless: the calculator at 360 × 640 by touch and at
// 1366 × 768 by keyboard gives velmora-calc's tape; the tape survives a reload and the site a
// cut network; Hindi; dark mode; axe-core finds nothing on any screen; no console error.
// Screenshots of every screen go to build/wasm/screenshots.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { axeViolations, calcTapeLines, openPage, screenshot, startBrowser, startSite,
  tapeOnScreen } from './browser.mjs';

const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const desktop = { width: 1366, height: 768, deviceScaleFactor: 1 };
const gstSum = ['1', '2', '5', '0', '0', 'G4', '=', '3', '0', '0', '+', '4', '5', '0', '=', 'G6'];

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

async function tapKeys(page, tokens) {
  for (const token of tokens) await page.tap(`#keypad [data-token="${token}"]`);
}

test('a GST sum tapped at 360 × 640 gives velmora-calc\'s tape, kept over a reload and offline',
  async () => {
    const { page, errors } = await openPage(chrome.browser, site.url, phone);
    await tapKeys(page, gstSum);
    const expected = calcTapeLines(['--locale', 'en_IN', ...gstSum]);
    assert.ok(expected.length >= 8, expected.join('\n'));
    assert.deepEqual(await tapeOnScreen(page), expected);
    assert.equal(await page.$eval('#input', (e) => e.getAttribute('aria-live')), 'polite');
    await screenshot(page, 'phone-calculator');
    assert.deepEqual(await axeViolations(page), []);

    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    assert.deepEqual(await tapeOnScreen(page), expected);

    // Cached by the service worker: with the network cut the site still starts and calculates.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
      navigator.serviceWorker.ready.then(() => true), { timeout: 10000 });
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    await tapKeys(page, ['AC', '7', '*', '6', '=']);
    assert.equal(await page.$eval('#input', (e) => e.textContent.trim()), '= 42');
    await page.setOfflineMode(false);
    assert.deepEqual(errors, []);
    await page.close();
  });

test('the keyboard at 1366 × 768 types what velmora-calc presses', async () => {
  const { page, errors } = await openPage(chrome.browser, site.url, desktop);
  await page.keyboard.down('Control');
  await page.keyboard.press('Backspace'); // AC, of an earlier test's tape
  await page.keyboard.up('Control');
  await page.keyboard.type('1250');
  await page.keyboard.press('F4');
  await page.keyboard.press('Enter');
  await page.keyboard.type('200*3%');
  const expected = calcTapeLines(['--locale', 'en_IN', 'AC', '1', '2', '5', '0', 'G4', '=', '2',
    '0', '0', '*', '3', '%']);
  assert.deepEqual(await tapeOnScreen(page), expected);
  await screenshot(page, 'desktop-calculator');
  assert.deepEqual(await axeViolations(page), []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('every screen, in English and Hindi, light and dark, has no axe violation', async () => {
  for (const viewport of [phone, desktop]) {
    const { page, errors } = await openPage(chrome.browser, site.url, viewport);
    const name = viewport === phone ? 'phone' : 'desktop';
    for (const scheme of ['light', 'dark']) {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      const background = await page.$eval('body', (e) => getComputedStyle(e).backgroundColor);
      const [r] = background.match(/\d+/g).map(Number);
      assert.ok(scheme === 'dark' ? r < 60 : r > 200, `${scheme}: ${background}`);
      for (const screen of ['settings', 'gstin', 'tools', 'calculator']) {
        await page.click('#menu-button');
        await screenshot(page, `${name}-${scheme}-menu`);
        assert.deepEqual(await axeViolations(page), [], `${name} ${scheme} menu`);
        await page.click(`#menu [data-screen="${screen}"]`);
        if (screen === 'gstin') await page.type('#gstin-input', '27AAPFU0939F1ZV');
        await screenshot(page, `${name}-${scheme}-${screen}`);
        assert.deepEqual(await axeViolations(page), [], `${name} ${scheme} ${screen}`);
      }
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
});

test('Hindi comes from the desktop\'s translations and stays over a reload', async () => {
  const { page, errors } = await openPage(chrome.browser, site.url, phone);
  await page.click('#menu-button');
  await page.click('#menu [data-screen="settings"]');
  await page.select('#language', 'hi');
  await page.waitForFunction(() => document.documentElement.lang === 'hi');
  // The desktop's own texts: "GST Rates", "Calculator Theme", "Decimals".
  const legends = () => page.$$eval('#settings legend, #decimals', (all) =>
    all.map((e) => e.previousElementSibling?.textContent ?? e.textContent).join(' | '));
  const hindi = await legends();
  assert.match(hindi, /GST दरें/);
  assert.match(hindi, /कैलकुलेटर थीम/);
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  assert.equal(await legends(), hindi);
  await screenshot(page, 'phone-hindi-calculator');
  assert.deepEqual(await axeViolations(page), []);
  await page.click('#menu-button');
  await page.click('#menu [data-screen="settings"]');
  await screenshot(page, 'phone-hindi-settings');
  await page.select('#language', 'en');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the GSTIN check gives the state, PAN and check character, and links the portal', async () => {
  const { page, errors } = await openPage(chrome.browser, site.url, phone);
  await page.click('#menu-button');
  await page.click('#menu [data-screen="gstin"]');
  await page.type('#gstin-input', '27aapfu0939f1zv');
  assert.equal(await page.$eval('#gstin-input', (e) => e.value), '27AAPFU0939F1ZV');
  const advice = await page.$eval('#gstin-advice', (e) => e.textContent);
  assert.match(advice, /Maharashtra/);
  assert.match(advice, /AAPFU0939F/);
  await page.click('#gstin-input', { clickCount: 3 });
  await page.type('#gstin-input', '27AAPFU0939F1ZA');
  assert.match(await page.$eval('#gstin-advice', (e) => e.textContent), /check/i);
  assert.match(await page.$eval('#gstin-portal', (e) => e.href), /^https:\/\/.*searchtp$/);
  assert.deepEqual(errors, []);
  await page.close();
});
