// Runs inside quorvane.js before the game starts.
//
// The page's query becomes the game's options: ?seed=1&bot=perfect is --seed 1 --bot perfect,
// a name without a value is a flag (?offline), and script=URL fetches an input script first.
// ?leaderboard alone is the online leaderboard of the page's own origin (its server passes
// /api/v1/ on to the service); leaderboard=URL names another.
// The player's files live in IndexedDB, mounted at /data and read in before main() runs.
Module['arguments'] = Module['arguments'] || [];
Module['preRun'] = Module['preRun'] || [];
Module['postRun'] = Module['postRun'] || [];

(function () {
  const kDataDir = '/data';
  const query = new URLSearchParams(window.location.search);
  let scriptUrl = null;
  // forEach rather than a destructuring for-of, which emscripten's JS optimiser mangles.
  query.forEach(function (value, name) {
    if (name === 'script') {
      scriptUrl = value;
      return;
    }
    if (name === 'leaderboard' && value === '') value = window.location.origin;
    Module['arguments'].push('--' + name);
    if (value !== '') Module['arguments'].push(value);
  });
  if (!query.has('data-dir')) Module['arguments'].push('--data-dir', kDataDir);
  if (scriptUrl) Module['arguments'].push('--script', '/tmp/input.script');

  Module['preRun'].push(function () {
    FS.mkdir(kDataDir);
    FS.mount(IDBFS, {}, kDataDir);
    addRunDependency('quorvane-data');
    FS.syncfs(true, function (error) {
      if (error) console.error('storage: cannot read the saved files: ' + error);
      removeRunDependency('quorvane-data');
    });
    if (scriptUrl) {
      addRunDependency('quorvane-script');
      fetch(scriptUrl)
        .then((response) => (response.ok ? response.text() : Promise.reject(response.status)))
        .then((text) => FS.writeFile('/tmp/input.script', text))
        .catch((error) => console.error('script: cannot fetch ' + scriptUrl + ': ' + error))
        .finally(() => removeRunDependency('quorvane-script'));
    }
  });

  // Writes the data folder back to IndexedDB after a save; saves that come while one is being
  // written are gathered into the next.
  let syncing = false, again = false;
  Module['quorvaneSyncData'] = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('storage: cannot write the saved files: ' + error);
      syncing = false;
      if (again) {
        again = false;
        Module['quorvaneSyncData']();
      }
    });
  };

  // A file of the data folder handed to the player as a download.
  Module['quorvaneOffer'] = function (path) {
    const bytes = FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  };

  // Sound may start only from an event that counts as the player's own: a touch's end, a click
  // or a key, not a touch's start (all SDL waits for on a phone). Asked again until it runs.
  const kStartingEvents = ['touchend', 'pointerup', 'click', 'keydown'];
  function startSound() {
    const audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!audio || audio.state === 'running') return;
    audio.resume().then(function () {
      kStartingEvents.forEach((name) => document.removeEventListener(name, startSound, true));
    }, function () {});
  }
  kStartingEvents.forEach((name) => document.addEventListener(name, startSound, true));

  // Fullscreen for the whole page, so that its cards stay above the game, held sideways where
  // the browser allows that. Only a touch or a key may ask for it, and a refusal changes nothing.
  Module['quorvaneFullscreen'] = function () {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
      return;
    }
    const page = document.documentElement;
    if (!page.requestFullscreen) return;
    page.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch((error) => console.log('fullscreen: ' + error.message));
  };
  // On a phone the first touch takes the whole screen.
  if (navigator.maxTouchPoints > 0) {
    document.addEventListener('touchend', function first() {
      document.removeEventListener('touchend', first, true);
      if (!document.fullscreenElement) Module['quorvaneFullscreen']();
    }, true);
  }

  // Held upright, the page shows a card asking to turn the phone; the game waits behind it.
  const upright = window.matchMedia('(orientation: portrait)');
  const tellUpright = () => Module['_quorvane_upright'](upright.matches ? 1 : 0);
  Module['postRun'].push(function () {
    tellUpright();
    upright.addEventListener('change', tellUpright);
  });

  // The browser's back (button or gesture) is the phone's back key: one history entry is kept
  // in hand, so that going back stays on the page and tells the game instead.
  window.history.pushState({ quorvane: true }, '');
  window.addEventListener('popstate', function () {
    window.history.pushState({ quorvane: true }, '');
    if (Module['_quorvane_back']) Module['_quorvane_back']();
  });
})();
