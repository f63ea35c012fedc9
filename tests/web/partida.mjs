// The web build played in a phone-sized headless Chromium with touch, as a child would: the page
// opens on the opening screen; in a match the tutorial is passed with taps, one swipe sweeps two
// items (a combo of 2 in the console), one item is dragged into its basket, the match runs to its
// results, and a reload finds the coins and the best score kept (and the map shows them).
// Screenshots of each step go to build/web-test/; the figures asked of the page (time to the
// first frame, size as served) are printed at the end.
//   node tests/web/partida.mjs            (make test-web builds the page first)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.join(root, 'build/web');
const shots = path.join(root, 'build/web-test');
const values = JSON.parse(fs.readFileSync(path.join(root, 'assets/scenes/jogo.json'), 'utf8'));
const PHONE = { width: 915, height: 412 };
// Conditions, not durations: these waits are only the point where a stuck run is given up.
const LONG = 20 * 60 * 1000;

const log = (...a) => console.log('test-web:', ...a);
function fail(message) {
  throw new Error(message);
}

// ---- the local server ------------------------------------------------------------------------
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'],
                         { cwd: site, stdio: ['ignore', 'pipe', 'pipe'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const m = /port (\d+)/.exec(String(chunk));
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

// ---- one page, its console and its touches ----------------------------------------------------
async function openPhone(browser, viewport) {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true,
                                             deviceScaleFactor: 2, locale: 'pt-BR' });
  const page = await context.newPage();
  const phone = { context, page, lines: [], requests: [], cdp: await context.newCDPSession(page) };
  page.on('console', (m) => phone.lines.push(m.text()));
  page.on('pageerror', (e) => phone.lines.push('pageerror: ' + e.message));
  page.on('request', (r) => phone.requests.push({ url: r.url(), at: Date.now() }));
  return phone;
}

async function waitForLine(phone, test, from = 0, what = String(test)) {
  const seen = () => phone.lines.slice(from).find((l) => (test instanceof RegExp ? test.test(l) : l === test));
  const start = Date.now();
  while (!seen()) {
    if (Date.now() - start > LONG) fail(`no console line ${what}`);
    if (phone.lines.some((l) => l.startsWith('pageerror'))) fail(phone.lines.join('\n'));
    await phone.page.waitForTimeout(50);
  }
  return seen();
}

const probe = (phone) => phone.page.evaluate(() => window.lixoNoLugar.lnlProbe());
const frames = (phone, n = 1) => phone.page.evaluate((k) => new Promise((done) => {
  const next = () => (--k <= 0 ? done() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), n);

async function until(phone, test, what) {
  const start = Date.now();
  for (;;) {
    const v = await probe(phone);
    if (test(v)) return v;
    if (Date.now() - start > LONG) fail(`the game never showed ${what}`);
    await frames(phone);
  }
}

// Window pixels of the game to CSS pixels of the page.
const toPage = (v, p) => ({ x: (p.x * PHONE.width) / v.tela[0], y: (p.y * PHONE.height) / v.tela[1] });

async function touch(phone, type, point) {
  const touchPoints = point ? [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4 }] : [];
  await phone.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
}

// A finger along `points` (page pixels), one frame per step, lifted at the end unless `hold`.
async function stroke(phone, points, { hold = false, stepFrames = 1 } = {}) {
  await touch(phone, 'touchStart', points[0]);
  for (const p of points.slice(1)) {
    await frames(phone, stepFrames);
    await touch(phone, 'touchMove', p);
  }
  await frames(phone, stepFrames);
  if (!hold) await touch(phone, 'touchEnd');
}

async function tap(phone, point) {
  await touch(phone, 'touchStart', point);
  await frames(phone, 2);
  await touch(phone, 'touchEnd');
}

async function firstFrameOf(phone) {
  await phone.page.waitForFunction(() => window.lixoNoLugar && window.lixoNoLugar.lnlFirstFrameAt,
                                   null, { timeout: LONG });
  return phone.page.evaluate(() => window.lixoNoLugar.lnlFirstFrameAt);
}

async function shot(phone, name) {
  const file = path.join(shots, name);
  await phone.page.screenshot({ path: file });
  log('screenshot', path.relative(root, file));
}

// ---- playing ------------------------------------------------------------------------------------
const recyclable = (i) => i.tipo !== 'ORGANICO';
const onScreen = (v, i) => i.x > i.meiaLargura && i.x < v.tela[0] - i.meiaLargura &&
                           i.y > i.meiaAltura && i.y < v.tela[1] - i.meiaAltura * 2;

// The distance from point p to the segment a-b.
function distanceToSegment(p, a, b) {
  const dx = b.x - a.x, dy = b.y - a.y;
  const t = Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy || 1)));
  return Math.hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A stroke from a to b that touches nothing but the items it is meant for.
function clearPath(v, a, b, meant) {
  return v.itens.every((i) => meant.includes(i.id) ||
    distanceToSegment(i, a, b) > Math.max(i.meiaLargura, i.meiaAltura) + 40);
}

// Two flying recyclables that one straight stroke can sweep together and alone.
function pairToSweep(v) {
  const free = v.itens.filter((i) => recyclable(i) && !i.travado && onScreen(v, i));
  for (const a of free)
    for (const b of free)
      if (a.id < b.id && Math.hypot(a.x - b.x, a.y - b.y) < v.tela[0] * 0.45 &&
          clearPath(v, a, b, [a.id, b.id]))
        return [a, b];
  return null;
}

function strokeThrough(v, a, b, steps = 4) {
  const points = [];
  for (let k = 0; k <= steps; ++k)
    points.push(toPage(v, { x: a.x + ((b.x - a.x) * k) / steps, y: a.y + ((b.y - a.y) * k) / steps }));
  return points;
}

// Launching phase: a recyclable swept alone (a short stroke across it).
async function sweepOne(phone, v) {
  const item = v.itens.find((i) => recyclable(i) && !i.travado && onScreen(v, i) &&
    clearPath(v, { x: i.x - 20, y: i.y }, { x: i.x + 20, y: i.y }, [i.id]));
  if (!item) return false;
  await stroke(phone, strokeThrough(v, { x: item.x - 20, y: item.y }, { x: item.x + 20, y: item.y }, 2));
  return true;
}

// Collecting phase: a hanging item dragged onto the basket of its kind. Returns the item dragged.
async function dragOne(phone, v, { screenshot } = {}) {
  const item = v.itens.find((i) => i.travado && !i.voando && onScreen(v, i));
  const basket = item && v.cestos.find((c) => c.tipo === item.tipo);
  if (!basket) return null;
  const points = strokeThrough(v, item, basket, 12);
  await stroke(phone, points, { hold: true });
  for (let k = 0; k < 3; ++k) {  // held over the basket for a moment, as a finger would
    await frames(phone);
    await touch(phone, 'touchMove', points[points.length - 1]);
  }
  if (screenshot) await shot(phone, screenshot);
  await touch(phone, 'touchEnd');
  return item;
}

async function passTutorial(phone, prefix) {
  let screens = 0;
  for (;;) {
    const v = await until(phone, (s) => !s.tutorial.aberto || s.tutorial.aceitaToque, 'the tutorial');
    if (!v.tutorial.aberto) return screens;
    await shot(phone, `${prefix}-tutorial-${++screens}.png`);
    await tap(phone, toPage(v, v.tutorial));
    await until(phone, (s) => !s.tutorial.aberto || !s.tutorial.aceitaToque, 'the tap taken');
  }
}

// Plays the match to its end: first the combo of two, then the first delivery, then every wave
// as a careful child would (recyclables swept one by one, each item to its basket).
async function playMatch(phone) {
  // The driver's log lines: "<n> pontos ganhos! Total: <score>".
  const combo = `${values.partida.itemEmCombo * 2} pontos ganhos! `;
  const delivered = `${values.partida.acerto} pontos ganhos! `;
  const saw = (from, start) => phone.lines.slice(from).find((l) => l.startsWith(start));
  let comboDone = false, deliveryDone = false, attempts = 0;
  for (;;) {
    const v = await probe(phone);
    if (phone.lines.some((l) => l.startsWith('Você fez '))) {
      if (!comboDone) fail(`no combo of 2 in ${attempts} strokes over two items`);
      if (!deliveryDone) fail('no item was delivered into its basket');
      return;
    }
    if (v.fase === 'LANCAMENTO') {
      if (!comboDone) {
        const pair = pairToSweep(v);
        if (pair) {
          const from = phone.lines.length;
          ++attempts;
          await stroke(phone, strokeThrough(v, pair[0], pair[1]));
          await frames(phone, 3);
          const line = saw(from, combo);
          if (line) {
            comboDone = true;
            log(`combo of 2 after ${attempts} stroke(s): "${line}"`);
            await shot(phone, '04-combo-de-2.png');
          }
          continue;
        }
      } else if (await sweepOne(phone, v)) {
        await frames(phone, 2);
        continue;
      }
    } else if (v.fase === 'COLETA' && v.cameraParada) {
      const from = phone.lines.length;
      const item = await dragOne(phone, v, { screenshot: deliveryDone ? null : '05-arrasto-no-cesto.png' });
      if (item) {
        await frames(phone, 3);
        const line = saw(from, delivered);
        if (!deliveryDone && line) {
          deliveryDone = true;
          log(`a ${item.tipo} item dragged into its basket: "${line}"`);
        }
        continue;
      }
    }
    await frames(phone);
  }
}

// ---- the run ------------------------------------------------------------------------------------
function servedSize() {
  let raw = 0, gz = 0;
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = fs.readFileSync(path.join(site, f));
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gz };
}

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) fail('no build/web/index.html: run make web');
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await serve();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=user-gesture-required'],
  });
  try {
    // A phone held upright: the loading bar (its data held back a moment), then the card.
    const upright = await openPhone(browser, { width: PHONE.height, height: PHONE.width });
    await upright.page.route('**/index.data', async (route) => {
      await new Promise((r) => setTimeout(r, 1500));
      await route.continue();
    });
    await upright.page.goto(url);
    await upright.page.waitForFunction(() => Number(document.getElementById('trilho').getAttribute('aria-valuenow')) >= 50);
    await upright.page.waitForTimeout(400);  // the bar glides to its width
    await shot(upright, '00-carregando.png');
    await firstFrameOf(upright);
    if (!(await upright.page.isVisible('#gire'))) fail('the "Gire o celular" card is not shown upright');
    await shot(upright, '01-gire-o-celular.png');
    await upright.context.close();

    // The phone on its side, on a fresh browser profile: the page opens on the opening screen.
    const phone = await openPhone(browser, PHONE);
    await phone.page.goto(url);
    const firstFrame = await firstFrameOf(phone);
    if (await phone.page.isVisible('#gire')) fail('the "Gire o celular" card shows on a phone held sideways');
    await phone.page.waitForTimeout(1500);  // the curtain draws back
    await shot(phone, '02-abertura.png');

    // A match at the first place, with a fixed seed and frame time.
    await phone.page.goto(`${url}?seed=7&fixed-dt=0.02&scene=Jogo&place=0`);
    await firstFrameOf(phone);
    const loadedAt = Date.now();
    const screens = await passTutorial(phone, '03');
    log(`tutorial passed with ${screens} tap(s)`);
    await playMatch(phone);
    const points = Number(/Você fez (\d+) pontos/.exec(await waitForLine(phone, /^Você fez \d+ pontos/))[1]);
    await waitForLine(phone, /^Você ganhou \d+/);
    // The results count up in four steps, 1.5 s of game time apart.
    const end = (await probe(phone)).agora;
    await until(phone, (v) => v.agora > end + 6.5, 'the results counted up');
    await shot(phone, '06-resultados.png');
    const late = phone.requests.filter((r) => r.at > loadedAt && !r.url.startsWith('data:'));
    if (late.length) fail('requests after the load: ' + late.map((r) => r.url).join(', '));

    const before = await phone.page.evaluate(() => window.lixoNoLugar.lnlPrefs());
    const coins = before.Moedas, best = before.BestScore0;
    log(`match over: ${points} points, ${coins} coins saved, best score ${best}`);
    if (!(coins > 0)) fail(`no coins were saved: ${JSON.stringify(before)}`);
    if (best !== points) fail(`best score ${best}, but the match made ${points}`);

    await phone.page.reload();
    const reloadFrame = await firstFrameOf(phone);
    await until(phone, (v) => v.tutorial.aceitaToque, 'the tutorial after the reload');
    await shot(phone, '07-depois-de-recarregar.png');
    const after = await phone.page.evaluate(() => window.lixoNoLugar.lnlPrefs());
    if (after.Moedas !== coins || after.BestScore0 !== best)
      fail(`after the reload: ${after.Moedas} coins and best score ${after.BestScore0}, ` +
           `before it: ${coins} and ${best}`);
    log(`after the reload: ${after.Moedas} coins and best score ${after.BestScore0}, kept`);
    // The map shows them: the coin counter and the first place's best score.
    await phone.page.goto(`${url}?scene=Menu`);
    await firstFrameOf(phone);
    await phone.page.waitForTimeout(2000);
    await shot(phone, '08-mapa-com-moedas-e-recorde.png');

    const size = servedSize();
    log(`first interactive frame ${Math.round(firstFrame)} ms after navigation ` +
        `(${Math.round(reloadFrame)} ms on the reload)`);
    log(`size as served ${(size.raw / 1e6).toFixed(2)} MB, ${(size.gz / 1e6).toFixed(2)} MB gzipped`);
    log('passed');
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => {
  console.error('test-web: FAILED:', e.message);
  process.exit(1);
});
