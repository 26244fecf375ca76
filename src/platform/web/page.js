// What the engine needs of the page it runs in, before and around its start:
//  - the data folder (where SDL_GetPrefPath points, under /libsdl) kept in
//    the browser's IndexedDB: read back before the game starts, written back
//    when the game has changed files and when the page is hidden or left;
//  - the page's back gesture and Escape as the game's back key;
//  - a pause while the page is out of sight.
// A page address may name a replay (?replay=FILE, fetched beside the page)
// that plays instead of the player, on a data folder of its own that is not
// kept; ?catchup=N takes N steps an animation frame, and ?copy=T:NAME keeps
// the data folder as it was at T seconds in /copies/NAME (for a test).
var Module = typeof Module !== "undefined" ? Module : {};

(function () {
  var dataRoot = "/libsdl";
  var params = new URLSearchParams(typeof location !== "undefined" ? location.search : "");
  var syncing = false, again = false;

  function log(text) {
    if (Module["print"]) Module["print"](text); else console.log(text);
  }

  // One copy at a time; a change made while one runs is copied after it.
  Module["syncData"] = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) log("page: the saves could not be kept in the browser: " + err);
      Module["dataSynced"] = (Module["dataSynced"] || 0) + 1;
      if (again) { again = false; Module["syncData"](); }
    });
  };

  var args = Module["arguments"] || [];
  var replay = params.get("replay");
  if (replay !== null) {
    if (!/^[A-Za-z0-9_.\/-]+$/.test(replay) || replay.indexOf("..") >= 0) {
      log("page: the replay " + JSON.stringify(replay) + " is not a plain file name");
      replay = null;
    } else {
      args.push("--replay", "/replay.txt", "--data-dir", "/replay-data");
    }
  }
  params.getAll("copy").forEach(function (copy) {
    var m = /^([0-9]+(?:\.[0-9]+)?):([a-z0-9_]+)$/.exec(copy);
    if (m) args.push("--copy-data", m[1] + ":/copies/" + m[2]);
    else log("page: ?copy=" + copy + " is not SECONDS:NAME");
  });
  var catchUp = parseInt(params.get("catchup") || "0", 10);
  if (catchUp > 0) Module["catchUp"] = catchUp;
  Module["arguments"] = args;

  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    FS.mkdir(dataRoot);
    FS.mount(IDBFS, {}, dataRoot);
    addRunDependency("saves");
    FS.syncfs(true, function (err) {
      if (err) log("page: the saves kept in the browser could not be read: " + err);
      removeRunDependency("saves");
    });
    if (replay !== null) {
      addRunDependency("replay");
      fetch(replay).then(function (r) {
        if (!r.ok) throw new Error("HTTP " + r.status);
        return r.text();
      }).then(function (text) {
        FS.writeFile("/replay.txt", text);
      }, function (err) {
        log("page: cannot fetch the replay " + replay + ": " + err);
      }).then(function () { removeRunDependency("replay"); });
    }
  });

  function hidden(yes) {
    if (Module["calledRun"] && Module["_engine_page_hidden"]) Module["_engine_page_hidden"](yes ? 1 : 0);
  }
  document.addEventListener("visibilitychange", function () { hidden(document.hidden); });
  window.addEventListener("pagehide", function () { hidden(true); });
  window.addEventListener("pageshow", function (e) { if (e.persisted) hidden(false); });

  // The back gesture closes what is open in the game, as Escape does: the
  // page keeps one step of history of its own to take it.
  function sendEscape() {
    ["keydown", "keyup"].forEach(function (type) {
      window.dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape", keyCode: 27, which: 27 }));
    });
  }
  if (window.history && history.pushState) {
    history.pushState({ game: true }, "");
    window.addEventListener("popstate", function () {
      sendEscape();
      history.pushState({ game: true }, "");
    });
  }
})();
