// The WebAssembly core (velmora-core.js), loaded once, and the shapes of what it answers.

export interface TapeLine {
  calculation: number;
  text: string;
  kind: string;
  value: string;
}

export interface CalculatorState {
  inputLine: string;
  memory: string[];
  count: number;
  lines: TapeLine[];
  rateKeys: string[];
}

export interface Calculator {
  configure(settings: string): boolean;
  press(token: string): boolean;
  state(): string;
  csv(): string;
  keep(): string;
  restore(document: string): string;
}

export interface Core {
  Calculator: new (locale: string) => Calculator;
  gstinAdvice(gstin: string): string;
  ratePresets(): string;
  themes(): string;
  toolsCatalogue(): string;
  links(): string;
}

export async function loadCore(): Promise<Core> {
  const module = await import('./velmora-core.js' as string);
  return (await module.default()) as Core;
}
