// SPDX-License-Identifier: GPL-3.0-or-later
// The site's files kept for offline use. The build writes the version (a digest of the files)
// and the list of files into kVersion and kFiles; a new version caches its files afresh, takes
// over at once and deletes the caches of the ones before.
declare const kVersion: string;
declare const kFiles: string[];

interface Scope {
  addEventListener(type: string, listener: (event: any) => void): void;
  skipWaiting(): Promise<void>;
  clients: { claim(): Promise<void> };
  registration: { scope: string };
}
const sw = self as unknown as Scope;
const kCache = `caldeor-${kVersion}`;

sw.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => sw.skipWaiting()),
  );
});

sw.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("caldeor-") && n !== kCache).map((n) => caches.delete(n))))
      .then(() => sw.clients.claim()),
  );
});

sw.addEventListener("fetch", (event) => {
  const request = event.request as Request;
  if (request.method !== "GET" || !request.url.startsWith(sw.registration.scope)) return;
  // The page itself whatever its fragment or query; every file from the cache first.
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      const url = new URL(request.url);
      const key = url.pathname.endsWith("/") ? new URL("index.html", url) : new URL(url.pathname, url);
      return (await cache.match(key.href)) ?? fetch(request);
    }),
  );
});
