// The desktop's key map (src/calculator/ui/KeyboardMap.cpp) for the browser: a key press gives
// a calculator key, by the name the core reads, or one of the screen's own actions.

export type Command =
  | { press: string }
  | { action: 'copyInput' | 'copyTape' | 'paste' | 'exportCsv' | 'print' | 'toggleIgst' |
      'nextDecimals' | 'nextRounding' | 'toggleExact' | 'menu' | 'ignore' };

function withControl(key: string, shift: boolean): Command | null {
  switch (key.toLowerCase()) {
    case 'z': return shift ? null : { press: 'UNDO' };
    case 'm': return { press: shift ? 'M-' : 'M+' };
    case 'r': return { press: 'MR' };
    case 'l': return shift ? null : { press: 'MC' };
    case 'u': return shift ? null : { press: 'MU' };
    case 't': return { press: shift ? '-GST' : '+GST' };
    case 'g': return { press: 'GT' };
    case 'backspace': return { press: 'AC' };
    case 'c': return { action: shift ? 'copyTape' : 'copyInput' };
    case 'v': return shift ? null : { action: 'paste' };
    case 'e': return shift ? null : { action: 'exportCsv' };
    case 'p': return shift ? null : { action: 'print' };
    case 'i': return shift ? null : { action: 'toggleIgst' };
    case 'd': return { action: shift ? 'nextRounding' : 'nextDecimals' };
    case 'f': return shift ? null : { action: 'toggleExact' };
    case ',': return { action: 'menu' };
  }
  return null;
}

function byCharacter(character: string): Command | null {
  if (/^[0-9]$/.test(character))
    return { press: character };
  switch (character) {
    case '.': return { press: '.' };
    case ',': return { action: 'ignore' };
    case '+': return { press: '+' };
    case '-': return { press: '-' };
    case '*': case 'x': case 'X': return { press: '*' };
    case '/': case ':': return { press: '/' };
    case '=': return { press: '=' };
    case '%': return { press: '%' };
  }
  return null;
}

export function keyboardCommand(event: KeyboardEvent): Command | null {
  const control = event.ctrlKey || event.metaKey;
  if (control && !event.altKey)
    return withControl(event.key, event.shiftKey);
  if (event.altKey && !control) {
    if (event.shiftKey)
      return null;
    if (event.code === 'Minus')
      return { press: '+-' };
    if (event.code === 'Digit0')
      return { press: '00' };
    return null;
  }
  if (control || event.altKey)
    return null;
  switch (event.key) {
    case 'Enter': return { press: '=' };
    case 'Backspace': return { press: 'C' };
    case 'Delete': return { press: 'CE' };
    case 'F10': return { action: 'menu' };
  }
  const rate = /^F([1-8])$/.exec(event.key);
  if (rate && !event.shiftKey)
    return { press: `G${rate[1]}` };
  return byCharacter(event.key);
}
