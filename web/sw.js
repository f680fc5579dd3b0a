// Keeps the game's files so that it starts without a network. Each build has its own version,
// so a new build's worker fills a cache of its own and, once active, drops the older ones.
'use strict';
const kCache = 'quorvane-@VERSION@';
const kFiles = ['./', 'loader.js', 'quorvane.js', 'quorvane.wasm', 'quorvane.data', 'manifest.webmanifest',
                'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('quorvane-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache (the page's query is the game's options, not another
// page); anything else, an input script for one, from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
