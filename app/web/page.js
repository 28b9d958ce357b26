// The page's side of the game (run before the module starts): command-line options from the
// URL, saves in IndexedDB, the loading bar, the ?scale= render scale, safe-area insets and the
// fullscreen button. Problems are logged and the game goes on without what failed.
var vexloPage = (function () {
  var query = new URLSearchParams(location.search);
  var started = performance.now();
  var page = {
    firstFrameMs: null,   // milliseconds from navigation to the first drawn frame
    ended: null,          // exit status of a bounded run, once it ended
    savesWritten: 0,      // completed save syncs to IndexedDB
    savesPending: false,  // a sync is running or queued
    askedRenderScale: 0, // from ?scale=, 0 when the URL sets none
  };

  // Render scale: ?scale=0.5 sets the game's render-scale option, which the game keeps with its
  // other stored settings. A choice an older page kept in localStorage is handed over once.
  try {
    var asked = query.get('scale');
    var kept = localStorage.getItem('vexlo.renderScale');
    if (asked === null && kept !== null) asked = kept;
    if (kept !== null) localStorage.removeItem('vexlo.renderScale');
    var value = asked === null ? NaN : parseFloat(asked);
    if (value > 0) page.askedRenderScale = value;
    else if (asked !== null) console.warn('vexlo: ?scale=' + asked + ' is not a positive number; ignored');
  } catch (e) {
    console.warn('vexlo: render scale from the page unavailable (' + e + ')');
  }

  page.safeInset = function (side) {
    var box = document.getElementById('safe');
    return box ? parseFloat(getComputedStyle(box)['padding-' + side]) || 0 : 0;
  };

  page.firstFrame = function () {
    page.firstFrameMs = performance.now();
    var status = document.getElementById('status');
    if (status) status.hidden = true;
    var button = document.getElementById('fullscreen');
    var root = document.documentElement;
    if (button && (root.requestFullscreen || root.webkitRequestFullscreen)) {
      button.hidden = false;
      button.onclick = function () {
        var inFull = document.fullscreenElement || document.webkitFullscreenElement;
        if (inFull) (document.exitFullscreen || document.webkitExitFullscreen).call(document);
        else (root.requestFullscreen || root.webkitRequestFullscreen).call(root).catch(function (e) {
          console.warn('vexlo: fullscreen refused: ' + e);
        });
      };
    }
  };

  page.runEnded = function (status) {
    page.ended = status;
    page.persistSaves();
  };

  // Saves: the game writes a temporary file and renames it over the old one, in memory; each
  // rename under /save then copies the folder to IndexedDB in one transaction, so a closed tab
  // keeps either the previous save or the new one.
  var syncing = false, again = false;
  page.persistSaves = function () {
    if (typeof IDBFS === 'undefined' || !page.savesMounted) return;
    page.savesPending = true;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('vexlo: saves not written to IndexedDB: ' + err);
      else page.savesWritten++;
      if (again) { again = false; page.persistSaves(); } else page.savesPending = false;
    });
  };

  function mountSaves() {
    try {
      FS.mkdir('/save');
      FS.mount(IDBFS, {}, '/save');
    } catch (e) {
      console.warn('vexlo: no IndexedDB for saves (' + e + '); this visit is not kept');
      return;
    }
    page.savesMounted = true;
    var rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      rename.call(FS, from, to);
      if (String(to).indexOf('/save/') === 0) page.persistSaves();
    };
    FS.unlink = function (path) {
      unlink.call(FS, path);
      if (String(path).indexOf('/save/') === 0) page.persistSaves();
    };
    addRunDependency('vexlo-saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('vexlo: saves could not be read from IndexedDB: ' + err + '; starting fresh');
      removeRunDependency('vexlo-saves');
    });
  }
  addEventListener('pagehide', function () { page.persistSaves(); });

  // ?arg=--replay&arg=FILE: the replay is fetched from FILE's address (relative to the page, or
  // any URL the page may read) into the page's memory under /replays before main runs, and the
  // game reads it from there and checks it as everywhere else. When it cannot be fetched the
  // argument stays as given and the game says the file is missing.
  function stageReplay() {
    var args = Module.arguments;
    for (var i = 0; i < args.length; i++) {
      var inline = args[i].indexOf('--replay=') === 0;
      if (!inline && !(args[i] === '--replay' && i + 1 < args.length)) continue;
      var at = inline ? i : i + 1;
      var source = inline ? args[i].slice('--replay='.length) : args[at];
      var staged = '/replays/' + (source.split('/').pop().split('?')[0] || 'game.replay');
      addRunDependency('vexlo-replay');
      fetch(source).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        try { FS.mkdir('/replays'); } catch (e) { /* already there */ }
        FS.writeFile(staged, new Uint8Array(bytes));
        // Emscripten passes this same array to main: change it in place.
        args[at] = inline ? '--replay=' + staged : staged;
      }).catch(function (e) {
        console.warn('vexlo: replay ' + source + ' could not be fetched (' + e + ')');
      }).then(function () { removeRunDependency('vexlo-replay'); });
      return;
    }
  }

  Module.vexlo = page;
  Module.arguments = query.getAll('arg');
  Module.canvas = document.getElementById('canvas');
  Module.preRun = (Module.preRun || []).concat([mountSaves, stageReplay]);
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Module.setStatus = function (text) {
    var label = document.getElementById('status-text');
    var bar = document.querySelector('#bar > div');
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (bar && m) bar.style.width = (100 * parseFloat(m[1]) / parseFloat(m[2])) + '%';
    if (label && text) label.textContent = text.replace(/\(.*\)/, '').trim() || 'Loading…';
  };
  Module.onAbort = function (what) {
    var label = document.getElementById('status-text');
    if (label) label.textContent = 'The game stopped: ' + what;
    var status = document.getElementById('status');
    if (status) status.hidden = false;
  };
  return page;
})();
