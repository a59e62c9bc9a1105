// Keeps the whole site, so that after one visit the page works with the network off.
// precache.js, written when the site is built, lists every file and a version that changes
// with any file's content: a new version caches anew and drops the old cache.
importScripts("precache.js");

const kCacheName = `curvata-${self.siteVersion}`;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCacheName);
    // Revalidated, so that an old copy in the HTTP cache never enters a new version.
    await cache.addAll(self.siteFiles.map((file) => new Request(file, { cache: "no-cache" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== kCacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    // Every address of the page (with a seed or a program to start) is the one index page.
    const key = event.request.mode === "navigate" ? "./" : event.request;
    return (await cache.match(key, { ignoreSearch: true })) ?? fetch(event.request);
  })());
});
