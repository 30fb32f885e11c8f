// The service worker: the whole site cached on the first visit, served from the cache from then
// on, so that Velmora starts and calculates without a network. A new version installs beside the
// running one and takes over only when every Velmora tab has closed, on the next start, never in
// the middle of a calculation. Nothing but the site's own files is fetched or kept.

declare const VELMORA_FILES: string[];
declare const VELMORA_VERSION: string;

const worker = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `velmora-${VELMORA_VERSION}`;

worker.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(VELMORA_FILES)));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('velmora-') && name !== cacheName)
      .map((name) => caches.delete(name)))));
});

worker.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== worker.location.origin)
    return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const path = url.pathname.endsWith('/') ? `${url.pathname}index.html` : url.pathname;
    const cached = await cache.match(new URL(path, url).href) ?? await cache.match(event.request);
    return cached ?? fetch(event.request);
  }));
});
