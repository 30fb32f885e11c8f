// The web app's settings, kept in the browser's local storage under one key; every reader gets
// a complete object, the defaults filling what is missing or damaged.

export interface Settings {
  rates: string[];
  theme: string;
  appearance: 'system' | 'light' | 'dark';
  keypadMode: number;
  decimals: string;
  rounding: string;
  igst: boolean;
  exact: boolean;
  sound: boolean;
  language: string;
}

const key = 'velmora-settings';

export const defaults: Settings = {
  rates: ['+3', '+5', '+12', '+18', '-3', '-5', '-12', '-18'],
  theme: '3A82F7',
  appearance: 'system',
  keypadMode: 1,
  decimals: '2',
  rounding: 'half-even',
  igst: false,
  exact: false,
  sound: false,
  language: navigator.language.toLowerCase().startsWith('hi') ? 'hi' : 'en',
};

export function loadSettings(): Settings {
  try {
    const stored = JSON.parse(localStorage.getItem(key) ?? '{}');
    const out: Settings = { ...defaults };
    for (const name of Object.keys(defaults) as (keyof Settings)[]) {
      if (typeof stored[name] === typeof defaults[name])
        (out as unknown as Record<string, unknown>)[name] = stored[name];
    }
    return out;
  } catch {
    return { ...defaults };
  }
}

export function saveSettings(settings: Settings): void {
  try {
    localStorage.setItem(key, JSON.stringify(settings));
  } catch {
    // Storage refused (private mode, full): the settings hold for this visit.
  }
}
