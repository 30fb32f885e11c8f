// The keypad: the rate rows, the memory row and the five main columns, as on the desktop. Every
// key is a button with an accessible name; a long press (half a second) does what the desktop's
// long press does.

export interface KeyDef {
  token: string; // the core's name for the key
  title: string;
  label: string; // the accessible name
  kind: string; // CSS class: digit, operator, quiet, tinted, rate, equals
  long?: string; // the token or action of a long press
}

const longPressMs = 500;

export function mainKeys(): KeyDef[][] {
  const digit = (d: string): KeyDef => ({ token: d, title: d, label: d, kind: 'digit' });
  const op = (token: string, title: string, label: string): KeyDef =>
    ({ token, title, label, kind: 'operator' });
  return [
    [{ token: 'AC', title: 'AC', label: 'All clear', kind: 'tinted' },
      { token: 'C', title: 'C', label: 'Clear', kind: 'tinted', long: 'CA' },
      op('+-', '±', 'Change sign'),
      { token: 'GT', title: 'GT', label: 'Grand total', kind: 'quiet' },
      op('%', '%', 'Percent')],
    [digit('7'), digit('8'), digit('9'), op('/', '÷', 'Divide'),
      { token: '=', title: '=', label: 'Equals', kind: 'equals' }],
    [digit('4'), digit('5'), digit('6'), op('*', '×', 'Multiply')],
    [digit('1'), digit('2'), digit('3'), op('-', '−', 'Minus')],
    [digit('0'), { token: '00', title: '00', label: 'Double zero', kind: 'digit' },
      { token: '.', title: '.', label: 'Decimal point', kind: 'digit' }, op('+', '+', 'Plus')],
  ];
}

export function memoryKeys(): KeyDef[] {
  return [
    { token: 'MU', title: 'MU', label: 'Mark-up', kind: 'quiet' },
    { token: 'MR', title: 'MR', label: 'Memory recall', kind: 'quiet', long: 'MC' },
    { token: 'M-', title: 'M−', label: 'Memory minus', kind: 'quiet' },
    { token: 'M+', title: 'M+', label: 'Memory plus', kind: 'quiet' },
    { token: 'UNDO', title: 'Undo', label: 'Undo', kind: 'quiet' },
  ];
}

export function rateKeys(titles: string[], adding: boolean): KeyDef[] {
  const gst: KeyDef = adding
    ? { token: '+GST', title: '+GST', label: 'Add GST at a rate typed', kind: 'quiet' }
    : { token: '-GST', title: '−GST', label: 'Remove GST at a rate typed', kind: 'quiet' };
  const keys = [gst];
  for (let i = 0; i < 4; ++i) {
    const slot = i + (adding ? 0 : 4);
    const title = (titles[slot] ?? '').replace('-', '−');
    keys.push({ token: `G${slot + 1}`, title, label: `${adding ? 'Add' : 'Remove'} GST ${title}`,
      kind: 'rate', long: 'rates' });
  }
  return keys;
}

// A button for `keyDef`; `press` gets the token or the long press's token or action.
export function keyButton(keyDef: KeyDef, label: string, press: (token: string) => void):
    HTMLButtonElement {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = `key ${keyDef.kind}`;
  button.textContent = keyDef.title;
  button.setAttribute('aria-label', label);
  button.dataset.token = keyDef.token;
  let timer: number | undefined;
  let longDone = false;
  if (keyDef.long) {
    button.addEventListener('pointerdown', () => {
      longDone = false;
      timer = window.setTimeout(() => {
        longDone = true;
        press(keyDef.long!);
      }, longPressMs);
    });
    const cancel = (): void => window.clearTimeout(timer);
    button.addEventListener('pointerup', cancel);
    button.addEventListener('pointerleave', cancel);
    button.addEventListener('pointercancel', cancel);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }
  button.addEventListener('click', () => {
    if (longDone) {
      longDone = false;
      return;
    }
    press(keyDef.token);
  });
  return button;
}
