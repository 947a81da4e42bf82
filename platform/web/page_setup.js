// The page's side of the game's files, run before the game starts (emscripten's --pre-js).
// - The home folder lives on IndexedDB (IDBFS): the store, the key and the settings survive a
//   reload or a closed tab. It is read in before main() and written back whenever the game changes
//   a file in it (Module.sniperPersist, called from the frame that saved).
// - /proc/self/exe names the program at /bin/sniper, so the game finds its content the way an
//   installed game does, at /share/sniper/content.
// - A test (or anyone) may set window.sniperHook = {arguments: [...], files: {path: text}} before
//   the page loads: the files are written and the arguments given to the game.
if (typeof ENVIRONMENT_IS_PTHREAD === 'undefined' || !ENVIRONMENT_IS_PTHREAD) {
  var sniperHome = '/home/web_user';
  var sniperHook = (typeof window !== 'undefined' && window.sniperHook) || {};
  if (sniperHook.arguments) Module['arguments'] = sniperHook.arguments.slice();

  var sniperStorage = {busy: false, again: false, syncs: 0, error: ''};
  Module['sniperStorage'] = sniperStorage;
  Module['sniperPersist'] = function () {
    if (sniperStorage.busy) {
      sniperStorage.again = true;
      return;
    }
    sniperStorage.busy = true;
    FS.syncfs(false, function (err) {
      sniperStorage.busy = false;
      sniperStorage.syncs++;
      if (err) sniperStorage.error = String(err);
      if (sniperStorage.again) {
        sniperStorage.again = false;
        Module['sniperPersist']();
      }
    });
  };
  Module['sniperStorageIdle'] = function () { return !sniperStorage.busy && !sniperStorage.again; };
  Module['sniperExitCode'] = null;
  Module['sniperRunEnded'] = function (code) { Module['sniperExitCode'] = code; };
  Module['sniperReadFile'] = function (path) { return FS.readFile(path, {encoding: 'utf8'}); };

  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    FS.mkdirTree(sniperHome);
    FS.mount(IDBFS, {}, sniperHome);
    FS.mkdirTree('/proc/self');
    FS.mkdirTree('/bin');
    FS.writeFile('/bin/sniper', '');
    FS.symlink('/bin/sniper', '/proc/self/exe');
    var files = sniperHook.files || {};
    for (var path in files) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')) || '/');
      FS.writeFile(path, files[path]);
    }
    // The notch and rounded corners as the page's CSS reports them, for the touch controls.
    if (typeof document !== 'undefined') {
      var probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;visibility:hidden;padding:env(safe-area-inset-top) ' +
          'env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
      // In CSS pixels, which are the window's pixels to SDL.
      var cs = getComputedStyle(probe);
      var px = function (v) { return Math.round(parseFloat(v) || 0); };
      var insets = [cs.paddingLeft, cs.paddingTop, cs.paddingRight, cs.paddingBottom].map(px);
      document.body.removeChild(probe);
      if (insets.some(function (v) { return v > 0; })) ENV['SNIPER_SAFE_AREA'] = insets.join(',');
    }
    addRunDependency('sniper-home');
    FS.syncfs(true, function (err) {
      if (err) console.warn('sniper: the saved progress could not be read from the browser (' + err + ')');
      removeRunDependency('sniper-home');
    });
  }]);
}
