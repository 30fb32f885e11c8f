// Velmora in the browser: the calculator screen on the WebAssembly core, its settings, the
// GSTIN check and the tools. The core does every figure; this file only shows and stores.

import { loadCore, type Calculator, type CalculatorState, type Core } from './core';
import { currentLanguage, setLanguage, t } from './i18n';
import { keyButton, mainKeys, memoryKeys, rateKeys, type KeyDef } from './keypad';
import { keyboardCommand, type Command } from './keymap';
import { loadSettings, saveSettings, type Settings } from './settings-store';
import { keepTape, readTape } from './tape-store';

const $ = <T extends HTMLElement>(id: string): T => document.getElementById(id) as T;

let core: Core;
let calculator: Calculator;
let settings: Settings = loadSettings();
let state: CalculatorState;
let saveFailureTold = false;

const decimalsCycle = ['float', '4', '3', '2', '2-fixed', '0'];
const roundingCycle = ['half-even', 'half-up', 'cut', 'up'];

function notice(text: string): void {
  const element = $('notice');
  element.textContent = text;
  element.hidden = false;
  window.setTimeout(() => (element.hidden = true), 4000);
}

function configure(): void {
  calculator.configure(JSON.stringify({ igst: settings.igst, exact: settings.exact,
    decimals: settings.decimals, rounding: settings.rounding, rates: settings.rates }));
}

// --- The calculator screen ---

function renderTape(): void {
  const tape = $('tape');
  tape.replaceChildren();
  let calculation = -1;
  for (const line of state.lines) {
    if (line.calculation !== calculation && calculation !== -1) {
      const gap = document.createElement('li');
      gap.className = 'gap';
      gap.setAttribute('aria-hidden', 'true');
      tape.append(gap);
    }
    calculation = line.calculation;
    const item = document.createElement('li');
    item.className = `line ${line.kind}`;
    item.textContent = line.text;
    tape.append(item);
  }
  tape.scrollTop = tape.scrollHeight;
}

function render(): void {
  state = JSON.parse(calculator.state()) as CalculatorState;
  $('input').textContent = state.inputLine;
  const memory = $('memory');
  memory.textContent = state.memory.length ? `M ${state.memory.join(' ')}` : '';
  memory.setAttribute('aria-label', `${t('Memory')} ${state.memory.join(' ')}`);
  renderTape();
  renderRateTitles();
}

function press(token: string): void {
  if (token === 'rates') {
    show('settings');
    $('rate-preset').focus();
    return;
  }
  if (!calculator.press(token))
    return;
  if (settings.sound)
    click();
  render();
  keepTape(calculator.keep(), () => {
    if (!saveFailureTold)
      notice(t('The tape could not be kept: the browser\'s storage is full.'));
    saveFailureTold = true;
  });
}

let audio: AudioContext | null = null;
function click(): void {
  audio ??= new AudioContext();
  const oscillator = audio.createOscillator();
  const gain = audio.createGain();
  gain.gain.value = 0.05;
  oscillator.frequency.value = 900;
  oscillator.connect(gain).connect(audio.destination);
  oscillator.start();
  oscillator.stop(audio.currentTime + 0.02);
}

function buildKeypad(): void {
  const keypad = $('keypad');
  keypad.replaceChildren();
  const row = (keys: KeyDef[], className: string): HTMLElement => {
    const element = document.createElement('div');
    element.className = className;
    for (const keyDef of keys)
      element.append(keyButton(keyDef, t(keyDef.label), press));
    return element;
  };
  keypad.append(row(rateKeys(state.rateKeys, true), 'row rates adding'));
  keypad.append(row(rateKeys(state.rateKeys, false), 'row rates removing'));
  keypad.append(row(memoryKeys(), 'row memory'));
  const main = document.createElement('div');
  main.className = `main ${settings.keypadMode === 1 ? 'right' : 'left'}`;
  for (const [r, keys] of mainKeys().entries())
    for (const [c, keyDef] of keys.entries()) {
      const button = keyButton(keyDef, t(keyDef.label), press);
      button.style.gridRow = keyDef.token === '=' ? `${r + 1} / span 4` : String(r + 1);
      button.dataset.column = String(c);
      main.append(button);
    }
  keypad.append(main);
}

function renderRateTitles(): void {
  for (const button of document.querySelectorAll<HTMLButtonElement>('.key.rate')) {
    const slot = Number(button.dataset.token?.slice(1)) - 1;
    const title = (state.rateKeys[slot] ?? '').replace('-', '−');
    if (button.textContent !== title) {
      button.textContent = title;
      button.setAttribute('aria-label', `${t(slot < 4 ? 'Add GST' : 'Remove GST')} ${title}`);
    }
  }
}

function tapeText(): string {
  let calculation = -1;
  const out: string[] = [];
  for (const line of state.lines) {
    if (line.calculation !== calculation && calculation !== -1)
      out.push('');
    calculation = line.calculation;
    out.push(line.text);
  }
  return out.join('\n');
}

async function copy(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    notice(t('Copied'));
  } catch {
    notice(t('Copying is not allowed here'));
  }
}

async function paste(): Promise<void> {
  let text = '';
  try {
    text = await navigator.clipboard.readText();
  } catch {
    notice(t('Pasting is not allowed here'));
    return;
  }
  pasteNumber(text);
}

// A pasted number is typed digit by digit, as velmora-calc reads "1000"; commas of grouping go.
function pasteNumber(text: string): void {
  const plain = text.trim().replace(/,/g, '');
  if (!/^-?(\d+\.?\d*|\.\d+)$/.test(plain)) {
    notice(t('Only a number can be pasted'));
    return;
  }
  press(plain.replace(/^-/, ''));
  if (plain.startsWith('-'))
    press('+-');
}

function exportCsv(): void {
  const blob = new Blob([calculator.csv()], { type: 'text/csv;charset=utf-8' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = 'velmora-tape.csv';
  link.click();
  window.setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function share(): Promise<void> {
  const text = tapeText() || state.inputLine;
  if (navigator.share) {
    try {
      await navigator.share({ title: 'Velmora', text });
    } catch {
      // Dismissed by the person.
    }
    return;
  }
  await copy(text);
}

function cycle(list: string[], current: string): string {
  return list[(list.indexOf(current) + 1) % list.length] ?? list[0]!;
}

function run(command: Command): void {
  if ('press' in command) {
    press(command.press);
    return;
  }
  switch (command.action) {
    case 'copyInput': void copy(state.inputLine); break;
    case 'copyTape': void copy(tapeText()); break;
    case 'paste': void paste(); break;
    case 'exportCsv': exportCsv(); break;
    case 'print': window.print(); break;
    case 'menu': toggleMenu(); break;
    case 'toggleIgst': update({ igst: !settings.igst }); break;
    case 'toggleExact': update({ exact: !settings.exact }); break;
    case 'nextDecimals': update({ decimals: cycle(decimalsCycle, settings.decimals) }); break;
    case 'nextRounding': update({ rounding: cycle(roundingCycle, settings.rounding) }); break;
    case 'ignore': break;
  }
}

function onKey(event: KeyboardEvent): void {
  if ($('calculator').hidden)
    return;
  const target = event.target as HTMLElement;
  // Keys typed into a field of a form stay there; Enter and Space on a focused key press it.
  if (target.closest('input, select, textarea, nav'))
    return;
  if (target.closest('button') && (event.key === 'Enter' || event.key === ' '))
    return;
  const command = keyboardCommand(event);
  if (!command)
    return;
  event.preventDefault();
  run(command);
}

// --- Menu and screens ---

function show(screen: string): void {
  for (const element of document.querySelectorAll<HTMLElement>('main.screen'))
    element.hidden = element.id !== screen;
  closeMenu();
  const heading = document.querySelector<HTMLElement>(`#${screen} h2`);
  if (screen === 'calculator')
    $('keypad').focus();
  else
    heading?.setAttribute('tabindex', '-1'), heading?.focus();
}

function toggleMenu(): void {
  const menu = $('menu');
  if (menu.hidden) {
    menu.hidden = false;
    $('menu-button').setAttribute('aria-expanded', 'true');
    menu.querySelector<HTMLElement>('button')?.focus();
  } else {
    closeMenu();
    $('menu-button').focus();
  }
}

function closeMenu(): void {
  $('menu').hidden = true;
  $('menu-button').setAttribute('aria-expanded', 'false');
}

// --- Settings ---

function applyLook(): void {
  const root = document.documentElement;
  root.style.setProperty('--theme', `#${settings.theme}`);
  root.dataset.appearance = settings.appearance;
  document.querySelector('meta[name="theme-color"]')?.setAttribute('content', `#${settings.theme}`);
}

function update(change: Partial<Settings>): void {
  const keypadChanged = change.keypadMode !== undefined && change.keypadMode !== settings.keypadMode;
  settings = { ...settings, ...change };
  saveSettings(settings);
  configure();
  applyLook();
  if (keypadChanged)
    buildKeypad();
  render();
  fillSettings();
}

function fillSettings(): void {
  ($('decimals') as HTMLSelectElement).value = settings.decimals;
  ($('rounding') as HTMLSelectElement).value = settings.rounding;
  ($('keypad-mode') as HTMLSelectElement).value = String(settings.keypadMode);
  ($('appearance') as HTMLSelectElement).value = settings.appearance;
  ($('language') as HTMLSelectElement).value = currentLanguage();
  ($('igst') as HTMLInputElement).checked = settings.igst;
  ($('exact') as HTMLInputElement).checked = settings.exact;
  ($('sound') as HTMLInputElement).checked = settings.sound;
  for (const swatch of document.querySelectorAll<HTMLElement>('#themes [role="radio"]')) {
    const chosen = swatch.dataset.colour === settings.theme;
    swatch.setAttribute('aria-checked', String(chosen));
    swatch.tabIndex = chosen ? 0 : -1;
  }
}

function rateFields(): HTMLInputElement[] {
  return [...document.querySelectorAll<HTMLInputElement>('#rate-fields input')];
}

function buildSettings(): void {
  const presets = JSON.parse(core.ratePresets()) as { name: string; rates: string[] }[];
  const select = $('rate-preset') as HTMLSelectElement;
  select.replaceChildren(new Option(t('Choose a preset'), ''));
  for (const [i, preset] of presets.entries())
    select.append(new Option(t(preset.name), String(i)));
  select.addEventListener('change', () => {
    const preset = presets[Number(select.value)];
    if (preset)
      rateFields().forEach((field, i) => (field.value = preset.rates[i] ?? ''));
  });
  const fields = $('rate-fields');
  for (let i = 0; i < 8; ++i) {
    const input = document.createElement('input');
    input.inputMode = 'decimal';
    input.value = settings.rates[i] ?? '';
    input.setAttribute('aria-label', `${t(i < 4 ? 'Add GST' : 'Remove GST')} ${i % 4 + 1}`);
    fields.append(input);
  }
  $('rate-save').addEventListener('click', () => {
    const rates = rateFields().map((field) => field.value.trim());
    const bad = rates.findIndex((rate, i) => !new RegExp(`^\\${i < 4 ? '+' : '-'}\\d{1,2}(\\.\\d{1,2})?$`).test(rate));
    $('rate-problem').textContent = bad < 0 ? '' :
      t('Each rate is a sign and a number: four adding (+18), then four removing (-18).');
    if (bad >= 0) {
      rateFields()[bad]?.focus();
      return;
    }
    update({ rates });
    notice(t('Saved'));
  });

  const themes = JSON.parse(core.themes()) as { colour: string; name: string }[];
  const swatches = $('themes');
  for (const theme of themes) {
    const swatch = document.createElement('span');
    swatch.setAttribute('role', 'radio');
    swatch.className = 'swatch';
    swatch.dataset.colour = theme.colour;
    swatch.style.setProperty('--swatch', `#${theme.colour}`);
    swatch.setAttribute('aria-label', t(theme.name));
    swatch.addEventListener('click', () => update({ theme: theme.colour }));
    swatch.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
      if (event.key === ' ' || event.key === 'Enter') {
        event.preventDefault();
        update({ theme: theme.colour });
      } else if (step) {
        event.preventDefault();
        const i = (themes.indexOf(theme) + step + themes.length) % themes.length;
        update({ theme: themes[i]!.colour });
        swatches.querySelector<HTMLElement>('[aria-checked="true"]')?.focus();
      }
    });
    swatches.append(swatch);
  }
  const on = (id: string, change: (element: HTMLInputElement & HTMLSelectElement) => void): void =>
    $(id).addEventListener('change', (event) =>
      change(event.target as HTMLInputElement & HTMLSelectElement));
  on('decimals', (e) => update({ decimals: e.value }));
  on('rounding', (e) => update({ rounding: e.value }));
  on('keypad-mode', (e) => update({ keypadMode: Number(e.value) }));
  on('appearance', (e) => update({ appearance: e.value as Settings['appearance'] }));
  on('igst', (e) => update({ igst: e.checked }));
  on('exact', (e) => update({ exact: e.checked }));
  on('sound', (e) => update({ sound: e.checked }));
  on('language', async (e) => {
    settings = { ...settings, language: e.value };
    saveSettings(settings);
    await setLanguage(settings.language);
    buildKeypad();
    render();
  });
  $('settings-form').addEventListener('submit', (event) => event.preventDefault());
}

// --- GSTIN and tools ---

function buildGstin(links: { gstinSearchPage: string }): void {
  const input = $('gstin-input') as HTMLInputElement;
  ($('gstin-portal') as HTMLAnchorElement).href = links.gstinSearchPage;
  input.addEventListener('input', () => {
    const typed = input.value.toUpperCase().replace(/[^0-9A-Z]/g, '');
    if (typed !== input.value)
      input.value = typed;
    const advice = JSON.parse(core.gstinAdvice(typed)) as { advisory: string; wellFormed: boolean };
    const element = $('gstin-advice');
    element.textContent = typed ? advice.advisory : '';
    element.classList.toggle('problem', typed.length > 0 && !advice.wellFormed);
  });
}

function buildTools(): void {
  const catalogue = JSON.parse(core.toolsCatalogue()) as {
    sections: { title: string; rows: { title: string; address: string }[] }[];
    laws: { title: string; address: string }[];
    forms: { title: string; address: string }[];
  };
  const root = $('tool-sections');
  const section = (title: string, rows: { title: string; address: string }[]): void => {
    const links = rows.filter((row) => row.address);
    if (!links.length)
      return;
    const heading = document.createElement('h3');
    heading.textContent = t(title);
    const list = document.createElement('ul');
    list.className = 'links';
    for (const row of links) {
      const link = document.createElement('a');
      link.href = row.address;
      link.target = '_blank';
      link.rel = 'noopener noreferrer';
      link.textContent = t(row.title);
      const item = document.createElement('li');
      item.append(link);
      list.append(item);
    }
    root.append(heading, list);
  };
  for (const s of catalogue.sections)
    section(s.title, s.rows);
  section('Laws', catalogue.laws);
  section('Forms', catalogue.forms);
}

// --- Start ---

async function start(): Promise<void> {
  applyLook();
  await setLanguage(settings.language);
  core = await loadCore();
  // Numbers grouped the Indian way (12,34,567), unless the browser says it is in the US.
  calculator = new core.Calculator(/-US$/i.test(navigator.language) ? 'en_US' : 'en_IN');
  configure();
  try {
    const kept = await readTape();
    if (kept)
      calculator.restore(kept);
  } catch {
    notice(t('The kept tape could not be read.'));
  }
  state = JSON.parse(calculator.state()) as CalculatorState;
  buildKeypad();
  render();
  const links = JSON.parse(core.links()) as { supportAddress: string; supportSubject: string;
    gstinSearchPage: string };
  ($('feedback') as HTMLAnchorElement).href =
    `mailto:${links.supportAddress}?subject=${encodeURIComponent(links.supportSubject)}`;
  buildSettings();
  fillSettings();
  buildGstin(links);
  buildTools();

  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && !$('menu').hidden) {
      closeMenu();
      $('menu-button').focus();
      return;
    }
    onKey(event);
  });
  document.addEventListener('paste', (event) => {
    if (!$('calculator').hidden && !(event.target as HTMLElement).closest('input, textarea')) {
      event.preventDefault();
      pasteNumber(event.clipboardData?.getData('text') ?? '');
    }
  });
  $('menu-button').addEventListener('click', toggleMenu);
  $('share-button').addEventListener('click', () => void share());
  for (const button of document.querySelectorAll<HTMLElement>('#menu [data-screen]'))
    button.addEventListener('click', () => show(button.dataset.screen!));
  $('export-csv').addEventListener('click', () => (closeMenu(), exportCsv()));
  $('print').addEventListener('click', () => (closeMenu(), window.print()));
  document.body.classList.add('ready');

  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => undefined);
}

void start();
