// Keeps the page for play without a network: registers its service worker
// (service_worker.js) once the page has loaded, the window is painted and
// the game is ready, so that neither the first paint nor the WebAssembly
// waits for it. Where the browser has no service workers, or refuses
// them (a plain http: address other than localhost), the page plays as
// it is, and so it does when the worker cannot be fetched (offline).

// A new build's worker, installed while this page runs on the old one's
// files: the page has fetched everything it needs, so the new worker may
// take over now, for the next visit.
function letTakeOver(worker) {
    if (worker && navigator.serviceWorker.controller)
        worker.postMessage('take over');
}

function watch(worker) {
    if (!worker)
        return;
    worker.addEventListener('statechange', () => {
        if (worker.state === 'installed')
            letTakeOver(worker);
    });
}

function register() {
    navigator.serviceWorker.register('service_worker.js').then(registration => {
        letTakeOver(registration.waiting);
        watch(registration.installing);
        registration.addEventListener('updatefound', () => watch(registration.installing));
    }, () => {});
}

export function keepForOffline() {
    if (!('serviceWorker' in navigator))
        return;
    const afterPaint = () => requestAnimationFrame(() => setTimeout(register));
    if (document.readyState === 'complete')
        afterPaint();
    else
        window.addEventListener('load', afterPaint, { once: true });
}
