// Builds the site into build/wasm/site/ from web/ and the WebAssembly core in build/wasm/:
//   node web/build.mjs [BUILD_FOLDER]
// The scripts are bundled by esbuild; the service worker gets the list of every file of the site
// and a version made from their contents; the icons are drawn from the desktop's icon
// (rsvg-convert); the Hindi texts are read from the desktop's translations.
import { build } from 'esbuild';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, '..');
const wasm = resolve(process.argv[2] ?? join(root, 'build/wasm'));
const site = join(wasm, 'site');

rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, 'icons'), { recursive: true });
cpSync(join(web, 'static'), site, { recursive: true });
for (const file of ['velmora-core.js', 'velmora-core.wasm'])
  cpSync(join(wasm, file), join(site, file));

await build({
  entryPoints: [join(web, 'src/app.ts')],
  outfile: join(site, 'app.js'),
  bundle: true, format: 'esm', minify: true, target: 'es2022',
  external: ['./velmora-core.js'],
  logLevel: 'warning',
});

// The icons: the desktop's, any size; a maskable one with room around it.
const icon = join(root, 'packaging/velmora.svg');
cpSync(icon, join(site, 'icons/velmora.svg'));
for (const size of [192, 512])
  execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-b', '#F4F5F7', icon, '-o',
    join(site, `icons/velmora-${size}.png`)]);
const inner = readFileSync(icon, 'utf8').replace(/<\?xml[^>]*>/, '');
const maskable = `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
  `<rect width="512" height="512" fill="#3A82F7"/><g transform="translate(96 96) scale(1.25)">${inner}</g></svg>`;
writeFileSync(join(wasm, 'maskable.svg'), maskable);
execFileSync('rsvg-convert', ['-w', '512', '-h', '512', join(wasm, 'maskable.svg'), '-o',
  join(site, 'icons/velmora-maskable-512.png')]);

// Hindi: every translated source text of the desktop's translations, the first one met.
const ts = readFileSync(join(root, 'translations/velmora_hi.ts'), 'utf8');
const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&apos;/g, "'").replace(/&amp;/g, '&');
const hindi = {};
for (const [, source, translation] of ts.matchAll(
  /<source>([\s\S]*?)<\/source>[\s\S]*?<translation(?: type="[^"]*")?>([\s\S]*?)<\/translation>/g)) {
  if (translation && !(unescape(source) in hindi))
    hindi[unescape(source)] = unescape(translation);
}
writeFileSync(join(site, 'hi.json'), JSON.stringify(hindi));

// Last, the service worker, with every other file of the site.
const files = [];
const walk = (folder) => {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) walk(path);
    else files.push(path);
  }
};
walk(site);
const hash = createHash('sha256');
for (const file of files) hash.update(relative(site, file)).update(readFileSync(file));
const version = hash.digest('hex').slice(0, 12);
const list = ['./', ...files.map((file) => relative(site, file)).filter((f) => f !== 'index.html')
  .map((f) => `./${f}`), './index.html'];
await build({
  entryPoints: [join(web, 'src/sw.ts')],
  outfile: join(site, 'sw.js'),
  bundle: true, format: 'iife', minify: true, target: 'es2022',
  define: { VELMORA_FILES: JSON.stringify(list), VELMORA_VERSION: JSON.stringify(version) },
  logLevel: 'warning',
});
console.log(`site: ${relative(root, site)} (version ${version}, ${files.length + 1} files)`);
