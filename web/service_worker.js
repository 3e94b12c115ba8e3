// The page's service worker: keeps every file of the page's folder in a
// cache of this build, so that after the first visit the game opens and
// plays without a network. The build writes the folder's files and a
// version made from their contents into this script (write_service_worker
// .cmake), so that a new build is a new worker, whose cache replaces this
// one's. Every address is relative to the folder, the worker's scope.
const version = '@TTT_PAGE_VERSION@';
const files = [@TTT_PAGE_FILES@];

// An origin's caches are shared by every copy of the folder it serves:
// the scope in the name keeps each copy's own.
const prefix = `${self.registration.scope} `;
const current = prefix + version;

// Every file or none: a worker whose cache is not complete is discarded.
// The folder's own address ('./') stands for index.html as it is first
// asked for.
self.addEventListener('install', event => {
    event.waitUntil(caches.open(current).then(cache =>
        cache.addAll(['./', ...files].map(file => new Request(file, { cache: 'reload' })))));
});

// The builds before this one are gone once this one answers.
self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith(prefix) && name !== current)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The folder's files from the cache, whatever their query (?seed=N);
// anything else from the network.
self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope))
        return;
    event.respondWith(caches.open(current)
        .then(cache => cache.match(request, { ignoreSearch: true }))
        .then(hit => hit || fetch(request)));
});

// A new build's worker waits while pages run on the old one's files; a
// page that has loaded all it needs lets it take over (offline.js).
self.addEventListener('message', event => {
    if (event.data === 'take over')
        self.skipWaiting();
});
