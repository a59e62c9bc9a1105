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

// The page's own address, with any query or fragment, is the one index page; every other
// address is answered as it is, from the cache or the network, a missing file staying missing.
const isThePage = (url) => {
  const path = new URL(url).pathname;
  const scope = new URL(self.registration.scope).pathname;
  return path === scope || path === `${scope}index.html`;
};

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith((async () => {
    const cache = await caches.open(kCacheName);
    if (event.request.mode === "navigate" && isThePage(event.request.url)) {
      return (await cache.match("./")) ?? fetch(event.request);
    }
    return (await cache.match(event.request, { ignoreSearch: true })) ?? fetch(event.request);
  })());
});
