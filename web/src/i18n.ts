// The screen's texts in English or Hindi. The Hindi comes from the desktop's own translations
// (translations/velmora_hi.ts, read by build.mjs into hi.json); a text it lacks shows in English.

let table: Record<string, string> = {};
let language = 'en';

export async function setLanguage(wanted: string): Promise<void> {
  language = wanted === 'hi' ? 'hi' : 'en';
  table = language === 'hi' ? await (await fetch('hi.json')).json() : {};
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll<HTMLElement>('[data-t]'))
    element.textContent = t(element.dataset.t ?? '');
  for (const element of document.querySelectorAll<HTMLElement>('[data-label]')) {
    element.setAttribute('aria-label', t(element.dataset.label ?? ''));
    element.title = t(element.dataset.label ?? '');
  }
}

export function currentLanguage(): string {
  return language;
}

export function t(text: string): string {
  return table[text] ?? text;
}
