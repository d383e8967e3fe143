// Takes the game's pictures from the licensed SVG sets (see extract-art.sh).
//
// A manifest, tools/art/pictures/<Name>.json, maps sprite paths (as the scenes name them, under
// Assets/) to what their picture is made of:
//   "Home/tv": "fluent-emoji-flat:television"
//   "Home/Items/key": {"icon": "game-icons:key", "color": "#c9a227"}
//   "Home/recipe": {"size": [260, 170], "under": "<rect .../>", "layers": [
//       {"icon": "fluent-emoji-flat:droplet", "box": [0.1, 0.2, 0.2, 0.3]}], "over": "<path .../>"}
// An entry's fields: "icon" (set:name) or "layers" (each with "icon", or "picture": another
// sprite's SVG under Assets/, as a room's drawing under a hint's marker; or "text": letters and
// numbers drawn as outlines of the game's bold font, for signs on a picture; "box" [x, y, w, h] as
// fractions of the picture, "color", "flip" ("x" or "y"), "rotate" degrees, "opacity"); "pad"
// (fraction kept clear around a single icon, default 0.04); "size" [w, h] (default: the sprite's
// sidecar size, else its PNG's, else 100 x 100); "under" and "over": SVG drawn by hand in the
// picture's own coordinates, below and above the icons. An icon keeps its aspect and is centred
// in its box. game-icons are single-colour silhouettes: "color" paints them (default dark ink).
// Writing a picture removes the PNG it replaces.
import fs from 'node:fs';
import path from 'node:path';
import {Font, textPath} from './glyphs.mjs';

const [setsFolder, ...args] = process.argv.slice(2);
const root = process.cwd();
const manifestFolder = path.join(root, 'tools/art/pictures');
const assets = path.join(root, 'Assets');

const setNames = ['fluent-emoji-flat', 'game-icons'];
const licences = {
  'fluent-emoji-flat': {title: 'Fluent Emoji Flat', by: 'Microsoft Corporation', licence: 'MIT',
    url: 'https://github.com/microsoft/fluentui-emoji'},
  'game-icons': {title: 'game-icons.net', by: 'Lorc, Delapouite and the game-icons.net contributors',
    licence: 'CC BY 3.0', url: 'https://game-icons.net'},
};

const sets = {};
for (const name of setNames) {
  sets[name] = JSON.parse(fs.readFileSync(path.join(setsFolder, name, 'icons.json'), 'utf8'));
}

function findIcon(reference) {
  const [setName, iconName] = reference.split(':');
  const set = sets[setName];
  if (!set) throw new Error(`unknown set in "${reference}" (sets: ${setNames.join(', ')})`);
  let name = iconName;
  for (let hops = 0; !set.icons[name] && set.aliases?.[name] && hops < 5; ++hops) name = set.aliases[name].parent;
  const icon = set.icons[name];
  if (!icon) throw new Error(`no icon "${iconName}" in ${setName}`);
  if (/<(use|clipPath|mask|filter|text)\b/.test(icon.body)) {
    throw new Error(`"${reference}" uses SVG features the game's rasteriser does not draw; choose another`);
  }
  return {set: setName, name, body: icon.body, left: icon.left ?? 0, top: icon.top ?? 0,
    width: icon.width ?? set.width ?? 16, height: icon.height ?? set.height ?? 16};
}

if (args[0] === '--find') {
  const words = args.slice(1).map((w) => w.toLowerCase());
  for (const name of setNames) {
    const hits = Object.keys(sets[name].icons).filter((icon) => words.every((w) => icon.includes(w)));
    console.log(`${name}: ${hits.join(' ') || '(none)'}`);
  }
  process.exit(0);
}

function pngSize(file) {
  try {
    const header = fs.readFileSync(file).subarray(0, 24);
    if (header.toString('latin1', 12, 16) !== 'IHDR') return null;
    return [header.readUInt32BE(16), header.readUInt32BE(20)];
  } catch {
    return null;
  }
}

function spriteSize(sprite, entry) {
  if (entry.size) return entry.size;
  try {
    const sidecar = JSON.parse(fs.readFileSync(path.join(assets, `${sprite}.sprite.json`), 'utf8'));
    if (sidecar.width > 0 && sidecar.height > 0) return [sidecar.width, sidecar.height];
  } catch {
    // No sidecar, or one without a size.
  }
  const existing = fs.existsSync(path.join(assets, `${sprite}.svg`)) ? readSvgSize(path.join(assets, `${sprite}.svg`)) : null;
  return pngSize(path.join(assets, `${sprite}.png`)) ?? existing ?? [100, 100];
}

function readSvgSize(file) {
  const tag = fs.readFileSync(file, 'utf8').match(/<svg[^>]*>/)?.[0] ?? '';
  const width = Number(tag.match(/\swidth="([\d.]+)/)?.[1]);
  const height = Number(tag.match(/\sheight="([\d.]+)/)?.[1]);
  return width > 0 && height > 0 ? [width, height] : null;
}

const number = (value) => Number(value.toFixed(3));
const sources = {};

// Another picture of the game, placed like an icon (its sources count for this one too).
function findPicture(sprite, used) {
  const text = fs.readFileSync(path.join(assets, `${sprite}.svg`), 'utf8');
  const size = readSvgSize(path.join(assets, `${sprite}.svg`));
  if (!size) throw new Error(`the picture ${sprite} has no width and height`);
  for (const icon of sources[sprite] ?? []) used.add(icon);
  const body = text.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  return {set: 'game', name: sprite, body, left: 0, top: 0, width: size[0], height: size[1]};
}

let font = null;
// Signs as outlines (a number on a tile, a letter on a block), in the layer's colour.
function findText(text, color) {
  font ??= new Font();
  const {d, width, height} = textPath(text, font);
  return {set: 'game', name: text, body: `<path fill="${color ?? '#3b2f2a'}" d="${d}"/>`, left: 0, top: 0, width, height};
}

function placeIcon(layer, [width, height], defaultBox, used) {
  const icon = layer.picture ? findPicture(layer.picture, used)
    : layer.text !== undefined ? findText(layer.text, layer.color) : findIcon(layer.icon);
  if (!layer.picture && layer.text === undefined) used.add(`${icon.set}:${icon.name}`);
  const [bx, by, bw, bh] = (layer.box ?? defaultBox).map((v, i) => v * (i % 2 === 0 ? width : height));
  const scale = Math.min(bw / icon.width, bh / icon.height);
  const x = bx + (bw - icon.width * scale) / 2;
  const y = by + (bh - icon.height * scale) / 2;
  const cx = icon.width / 2 + icon.left;
  const cy = icon.height / 2 + icon.top;
  const turn = [];
  if (layer.rotate) turn.push(`rotate(${layer.rotate} ${number(cx)} ${number(cy)})`);
  if (layer.flip === 'x') turn.push(`translate(${number(2 * cx)} 0) scale(-1 1)`);
  if (layer.flip === 'y') turn.push(`translate(0 ${number(2 * cy)}) scale(1 -1)`);
  const transform = [`translate(${number(x)} ${number(y)})`, `scale(${number(scale)})`,
    `translate(${number(-icon.left)} ${number(-icon.top)})`, ...turn].join(' ');
  const ink = layer.color ?? (icon.set === 'game-icons' ? '#3b2f2a' : null);
  const body = ink ? icon.body.replaceAll('currentColor', ink) : icon.body;
  const opacity = layer.opacity !== undefined ? ` opacity="${layer.opacity}"` : '';
  return `<g transform="${transform}"${opacity}>${body}</g>`;
}

function makePicture(sprite, entry) {
  const normal = typeof entry === 'string' ? {icon: entry} : entry;
  const size = spriteSize(sprite, normal);
  const pad = normal.pad ?? 0.04;
  const used = new Set();
  const layers = normal.layers ?? (normal.icon ? [normal] : []);
  const parts = [normal.under ?? '', ...layers.map((layer) => placeIcon(layer, size, [pad, pad, 1 - 2 * pad, 1 - 2 * pad], used)),
    normal.over ?? ''];
  const [w, h] = size;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">` +
    `${parts.join('')}</svg>\n`;
  return {svg, used};
}

function readManifests() {
  const manifests = {};
  for (const file of fs.readdirSync(manifestFolder).filter((f) => f.endsWith('.json')).sort()) {
    manifests[path.basename(file, '.json')] = JSON.parse(fs.readFileSync(path.join(manifestFolder, file), 'utf8'));
  }
  return manifests;
}

const manifests = readManifests();
const chosen = args.length ? args : Object.keys(manifests);
let failures = 0;
// Pictures made of other pictures come last, so that those are written first.
const usesPictures = (entry) => typeof entry === 'object' && (entry.layers ?? []).some((layer) => layer.picture);
const entries = Object.entries(manifests).flatMap(([name, manifest]) =>
  Object.entries(manifest).map(([sprite, entry]) => [name, sprite, entry]));
entries.sort((a, b) => Number(usesPictures(a[2])) - Number(usesPictures(b[2])));
{
  for (const [name, sprite, entry] of entries) {
    try {
      const {svg, used} = makePicture(sprite, entry);
      sources[sprite] = [...used];
      if (!chosen.includes(name)) continue;
      const target = path.join(assets, `${sprite}.svg`);
      fs.mkdirSync(path.dirname(target), {recursive: true});
      fs.writeFileSync(target, svg);
      fs.rmSync(path.join(assets, `${sprite}.png`), {force: true});
    } catch (error) {
      console.error(`${name}.json, ${sprite}: ${error.message}`);
      ++failures;
    }
  }
}

function listSvgs(folder, prefix = '') {
  return fs.readdirSync(folder, {withFileTypes: true}).flatMap((item) => {
    const relative = prefix ? `${prefix}/${item.name}` : item.name;
    if (item.isDirectory()) return listSvgs(path.join(folder, item.name), relative);
    return item.name.endsWith('.svg') ? [relative.slice(0, -4)] : [];
  }).sort();
}

const lines = [
  '# Pictures and their licences',
  '',
  'Written by `tools/art/extract-art.sh` from the manifests in `tools/art/pictures/`; do not edit by hand.',
  '',
  'The game\'s pictures are SVG files. Most objects and items are taken from two licensed sets, some',
  'placed together or painted in a story\'s colours; rooms, boards and clues are drawn for the game.',
  '',
  ...setNames.map((set) => `- ${licences[set].title} by ${licences[set].by}, ${licences[set].licence}: ${licences[set].url}`),
  '- Drawn for this game: every picture below whose source is "drawn for the game" (same licence as the game).',
  '',
  '| picture | source |',
  '|---|---|',
];
for (const sprite of listSvgs(assets)) {
  const used = sources[sprite] ?? [];
  const from = used.length
    ? used.map((icon) => `${icon} (${licences[icon.split(':')[0]].licence})`).join(', ')
    : 'drawn for the game';
  lines.push(`| ${sprite} | ${from} |`);
}
fs.writeFileSync(path.join(assets, 'LICENSES.md'), `${lines.join('\n')}\n`);
console.log(`${Object.keys(sources).length} pictures in the manifests; Assets/LICENSES.md lists ${listSvgs(assets).length}.`);
if (failures) {
  console.error(`${failures} pictures could not be made.`);
  process.exit(1);
}
