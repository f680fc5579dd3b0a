// Starts the game: downloads the script, the WebAssembly and the packed assets together under one
// progress bar, then runs the script with the other two handed over. Whatever stops the start
// (no WebAssembly, a failed download or compile, an abort later) shows a card that says what to do.
'use strict';
(function () {
  // Each file's size as packed (web.sh writes them in): the bar counts bytes as they arrive,
  // after the server's compression is undone.
  const kSizes = '@SIZES@';
  const kReload = 'Reload the page to try again.';
  const kOtherBrowser = 'open the game in another browser (a recent Chrome, Firefox, Safari or Edge).';

  function showError(title, text) {
    if (!document.getElementById('error').hidden) return;  // the first reason is the one to read
    document.getElementById('error-title').textContent = title;
    document.getElementById('error-text').textContent = text;
    document.getElementById('error').hidden = false;
    document.getElementById('loading').hidden = true;
    console.error('start: ' + title + ': ' + text);
  }

  function showProgress(done, total) {
    const share = total > 0 ? Math.min(1, done / total) : 0;
    document.querySelector('#bar div').style.width = (share * 100).toFixed(1) + '%';
    document.getElementById('loading-text').textContent =
      'Loading… ' + (done / 1e6).toFixed(1) + ' of ' + (total / 1e6).toFixed(1) + ' MB';
  }

  // Fetches a file, telling `onBytes` of each piece as it arrives; the whole file in the end.
  async function download(name, onBytes) {
    let response;
    try {
      response = await fetch(name);
    } catch (error) {
      throw new Error(name + ': ' + error.message);
    }
    if (!response.ok) throw new Error(name + ': the server answered ' + response.status);
    const reader = response.body.getReader();
    const pieces = [];
    let length = 0;
    for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
      pieces.push(piece.value);
      length += piece.value.length;
      onBytes(piece.value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  }

  // Worker first, so that a later visit starts from the saved copy, with or without a network.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('offline: ' + error.message));
  }

  function start(files) {
    window.Module = {
      canvas: document.getElementById('canvas'),
      setStatus: function () {},
      getPreloadedPackage: function () {
        return files['quorvane.data'].buffer;
      },
      instantiateWasm: function (imports, ready) {
        WebAssembly.instantiate(files['quorvane.wasm'], imports)
          .then((result) => ready(result.instance, result.module))
          .catch((error) => showError('The game could not start', 'This browser could not compile it (' +
                                      error.message + '). ' + kReload + ' If that fails too, ' + kOtherBrowser));
        return {};
      },
      onRuntimeInitialized: function () {
        document.getElementById('loading').hidden = true;
        document.body.classList.add('running');
        keepForOffline();
      },
      onAbort: function (what) {
        showError('The game stopped', 'Something went wrong (' + what + '). Your progress is saved. ' + kReload);
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
    };
    // A fault inside the game surfaces as an uncaught WebAssembly error.
    window.addEventListener('error', function (event) {
      if (event.error instanceof WebAssembly.RuntimeError) Module.onAbort(event.error.message);
    });
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files['quorvane.js']], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showError('This browser cannot run the game',
              'The game needs WebAssembly, which this browser lacks or has switched off. Please ' + kOtherBrowser);
    return;
  }
  const total = Object.values(kSizes).reduce((sum, size) => sum + size, 0);
  let done = 0;
  showProgress(0, total);
  const names = Object.keys(kSizes);
  Promise.all(names.map((name) => download(name, (count) => showProgress((done += count), total))))
    .then((contents) => start(Object.fromEntries(names.map((name, i) => [name, contents[i]]))),
          (error) => showError('The game could not be downloaded',
                               'A file did not arrive (' + error.message + '). Check the connection. ' + kReload));
})();
