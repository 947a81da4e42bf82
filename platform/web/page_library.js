// Parts of emscripten's library that SDL's own Web Audio and event code calls by name, which the
// linker cannot see from the wasm: listed here as the dependencies of one function the link keeps.
mergeInto(LibraryManager.library, {
  sniper_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  sniper_sdl_needs: function () {},
});
