// JavaScript the engine's C++ calls in a page. SDL's audio wakes the page's
// audio context at the first touch (autoResumeAudioContext) and its callbacks
// go through dynCall: both are linked in through the engine's own function's
// dependencies.
mergeInto(LibraryManager.library, {
  engine_page_library__deps: ["$autoResumeAudioContext", "$dynCall"],
  engine_page_library: function () {},
});
