// The page around the game (emscripten's --pre-js: it runs inside index.js, before the game).
// It loads the game with a progress bar, keeps the saved progress in the browser's IndexedDB,
// starts the sound at the first touch, asks for full screen and landscape, shows the "Gire o
// celular" card on a phone held upright, and saves when the page is hidden or closed.
// Nothing is fetched after the load: the art, the voices and the font come in index.data.

(function () {
  'use strict';
  var DATA_HOME = '/dados';                           // $XDG_DATA_HOME of the game
  var STORE_DIR = DATA_HOME + '/lixo-no-lugar';       // where the game keeps preferencias.sqlite
  var $ = function (id) { return document.getElementById(id); };

  // ---- the command line, from the page's address ----------------------------------------
  // ?seed=7&fixed-dt=0.02 makes a run repeatable (the browser test uses it); ?scene=Jogo&place=2
  // opens a match. Only options that mean something in a page are passed on.
  var PAGE_OPTIONS = ['scene', 'place', 'seed', 'fixed-dt', 'bot'];
  function argumentsFromAddress() {
    var args = [];
    new URLSearchParams(location.search).forEach(function (value, name) {
      if (PAGE_OPTIONS.indexOf(name) < 0) {
        console.warn('lixo-no-lugar: a opção "' + name + '" não vale numa página e foi ignorada');
        return;
      }
      if (name === 'bot' && value) args.push('--bot=' + value);
      else if (value === '') args.push('--' + name);
      else args.push('--' + name, value);
    });
    return args;
  }

  // ---- cards ----------------------------------------------------------------------------
  var lastError = '';
  function showCard(id) {
    ['carregando', 'gire', 'erro', 'fim'].forEach(function (c) {
      if (c !== id && c !== 'gire') $(c).classList.add('escondido');
    });
    if (id) $(id).classList.remove('escondido');
  }
  function showError(text, detail) {
    if (text) $('erro-texto').textContent = text;
    $('erro-detalhe').textContent = detail || lastError;
    showCard('erro');
  }

  // Wasm tail calls carry the game's routines: without them the game cannot start.
  function browserCanRun() {
    if (typeof WebAssembly !== 'object') return false;
    var tailCall = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                   10, 6, 1, 4, 0, 18, 0, 11]);
    try { return WebAssembly.validate(tailCall); } catch (e) { return false; }
  }

  // ---- loading with a progress bar --------------------------------------------------------
  var progress = { wasm: [0, 0], data: [0, 0] };
  // Bytes of both downloads; until both sizes are known each counts for half the bar.
  function drawProgress() {
    var w = progress.wasm, d = progress.data;
    var share = function (p) { return p[1] > 0 ? p[0] / p[1] : 0; };
    var known = w[1] > 0 && d[1] > 0;
    var fraction = known ? (w[0] + d[0]) / (w[1] + d[1]) : (share(w) + share(d)) / 2;
    var percent = Math.min(100, Math.round(100 * fraction));
    $('enchimento').style.width = percent + '%';
    $('trilho').setAttribute('aria-valuenow', String(percent));
    $('carregando-texto').textContent = known && percent >= 100 ? 'Preparando as lixeiras…'
                                                                : 'Carregando… ' + percent + '%';
  }

  function fetchWithProgress(url, slot) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      var total = Number(response.headers.get('Content-Length')) || 0;
      progress[slot] = [0, total];
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader(), parts = [], received = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(received), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            progress[slot] = [received, Math.max(total, received)];
            drawProgress();
            return all.buffer;
          }
          parts.push(step.value);
          received += step.value.length;
          progress[slot] = [received, Math.max(total, received)];
          drawProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  Module.arguments = argumentsFromAddress();
  Module.canvas = $('canvas');
  Module.print = function (line) { console.log(line); };
  // The game's diagnostic lines, exactly as it writes them; warnings and errors as such.
  Module.printErr = function (line) {
    if (line.indexOf('erro: ') === 0 || line.indexOf('lixo-no-lugar: ') === 0) {
      lastError = line;
      console.error(line);
    } else if (line.indexOf('aviso: ') === 0) {
      console.warn(line);
    } else {
      console.log(line);
    }
  };
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) { progress.data = [Number(m[1]), Number(m[2])]; drawProgress(); }
  };
  Module.instantiateWasm = function (imports, receive) {
    if (!browserCanRun()) {
      showError('Este navegador é antigo demais para o jogo. Atualize o navegador (ou use outro) ' +
                'e abra a página de novo.', '');
      return {};
    }
    fetchWithProgress('index.wasm', 'wasm')
      .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
      .then(function (result) { receive(result.instance, result.module); })
      .catch(function (e) {
        showError('O jogo não carregou. Verifique a conexão e abra a página de novo.', String(e));
      });
    return {};
  };
  Module.onAbort = function (what) { showError(null, lastError || String(what)); };

  // ---- saved progress in IndexedDB ------------------------------------------------------
  // Read into memory before the game starts; copied back after every save the game makes, one
  // copy at a time (a save made during a copy starts another copy once it ends).
  var sync = { running: false, again: false, ok: true };
  Module.lnlSyncStorage = function () {
    if (!sync.ok) return;
    if (sync.running) { sync.again = true; return; }
    sync.running = true;
    FS.syncfs(false, function (err) {
      sync.running = false;
      if (err) console.error('erro: o progresso não foi copiado para o armazenamento do navegador: ' + err);
      else Module.lnlSaves = (Module.lnlSaves || 0) + 1;
      if (sync.again) { sync.again = false; Module.lnlSyncStorage(); }
    });
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = DATA_HOME;
    FS.mkdirTree(STORE_DIR);
    try {
      FS.mount(IDBFS, {}, STORE_DIR);
    } catch (e) {
      sync.ok = false;
      console.warn('aviso: este navegador não guarda dados; o progresso vale só enquanto a página estiver aberta');
      return;
    }
    addRunDependency('lnl-progresso');
    FS.syncfs(true, function (err) {
      if (err) {
        sync.ok = false;
        console.warn('aviso: o progresso guardado no navegador não pôde ser lido (' + err + '); ' +
                     'o jogo começa sem ele e não grava por cima');
      }
      removeRunDependency('lnl-progresso');
    });
  });

  var started = false;  // the game's first frame is drawn
  function saveNow() {
    if (started) Module._lnl_web_flush();
  }

  // ---- sound: browsers start it only from a touch, a click or a key ----------------------
  function audioContexts() {
    var list = [];
    if (typeof AL !== 'undefined' && AL.contexts)
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) list.push(AL.contexts[id].audioCtx);
    return list;
  }
  var soundAllowed = false;
  function startSound() {
    if (document.hidden) return;
    audioContexts().forEach(function (ctx) {
      if (ctx.state === 'suspended') ctx.resume().then(function () { soundAllowed = true; }, function () {});
      else if (ctx.state === 'running') soundAllowed = true;
    });
  }

  // ---- full screen and landscape on phones ------------------------------------------------
  var phone = window.matchMedia('(pointer: coarse)').matches;
  var askedFullscreen = false;
  function askLandscape() {
    if (!phone || askedFullscreen) return;
    askedFullscreen = true;
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!ask) return;
    try {
      Promise.resolve(ask.call(root, { navigationUI: 'hide' }))
        .then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        })
        .catch(function () { /* refused: the "Gire o celular" card covers that case */ });
    } catch (e) { /* same */ }
  }

  var upright = window.matchMedia('(orientation: portrait)');
  // While loading, the loading card says it; the card covers only a game that runs.
  function checkOrientation() {
    var show = started && phone && upright.matches;
    $('gire').classList.toggle('escondido', !show);
    // The match waits while the card covers it.
    if (started) {
      if (show) Module.pauseMainLoop(); else Module.resumeMainLoop();
    }
  }
  if (upright.addEventListener) upright.addEventListener('change', checkOrientation);
  else if (upright.addListener) upright.addListener(checkOrientation);
  window.addEventListener('resize', checkOrientation);

  // A gesture the browser counts as the player's (touchstart is not one of them).
  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (name) {
    document.addEventListener(name, function () { startSound(); askLandscape(); }, true);
  });

  // ---- hidden, closed, reloaded: save now, the frame loop may never run again --------------
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      saveNow();
      audioContexts().forEach(function (ctx) { if (ctx.state === 'running') ctx.suspend(); });
    } else if (soundAllowed) {
      startSound();
    }
  });
  window.addEventListener('pagehide', saveNow);
  // Back from the browser's page cache: the game was told the page was closing (and has ended),
  // so it starts again, on the progress saved when the page was hidden.
  window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });
  window.addEventListener('beforeunload', saveNow);

  // ---- the game tells the page -------------------------------------------------------------
  Module.lnlFirstFrame = function () {
    started = true;
    Module.lnlFirstFrameAt = performance.now();
    console.log('lnl: primeiro quadro em ' + Math.round(Module.lnlFirstFrameAt) + ' ms');
    var card = $('carregando');
    card.classList.add('sumindo');
    setTimeout(function () { card.classList.add('escondido'); }, 450);
    Module.canvas.focus();
    checkOrientation();
  };
  // main has returned: it either handed its frames to the page or stopped with a message.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    var looping = typeof Browser !== 'undefined' && Browser.mainLoop && Browser.mainLoop.func;
    if (!looping && !started) showError(null);
  });
  Module.lnlEnded = function (code) {
    if (code === 0) showCard('fim');
    else showError(null);
  };

  // A test's view of the running game (see PageProbe.h).
  Module.lnlProbe = function () { return JSON.parse(UTF8ToString(Module._lnl_web_probe())); };
  Module.lnlPrefs = function () { return JSON.parse(UTF8ToString(Module._lnl_web_prefs())); };
  window.lixoNoLugar = Module;

  drawProgress();
})();
