// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in Firefox, as a person uses it, on the cases that matter in every engine: Debian's
// Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core. Firefox's language is set
// to Croatian. Usage: node firefox_page.mjs SITE_DIR MODULES_DIR, the second the folder where
// setup.sh installed the lockfile's packages. Prints 'N passed, N failed'.
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

import { serve } from './site_server.mjs';

const circlePixels = await readFile(new URL('circle_pixels.js', import.meta.url), 'utf8');
const puppeteer = createRequire(resolve(process.argv[3] || 'build-engines', 'package.json'))('puppeteer-core');

const site = process.argv[2] || 'build-web/site';
const [server, base] = await serve(site);

const results = { passed: 0, failed: 0 };
function check(what, condition, detail = '') {
    results[condition ? 'passed' : 'failed'] += 1;
    console.log(`${condition ? 'PASS' : 'FAIL'}  ${what}${!condition && detail ? `: ${detail}` : ''}`);
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
async function waitFor(condition, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        if (await condition())
            return true;
        await sleep(50);
    }
    return condition();
}

const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': 'hr-HR, hr', 'intl.locale.requested': 'hr-HR' },
});
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 1000 });
const errors = [];
page.on('pageerror', (error) => errors.push(String(error)));
page.on('console', (message) => {
    if (message.type() === 'error')
        errors.push(message.text());
});

async function open(query = '') {
    errors.length = 0;
    await page.goto(base + query);
    return waitFor(() => page.evaluate(() => !document.getElementById('window').hidden
                                        || !document.getElementById('message').hidden));
}

const field = (caption) => page.$(`::-p-aria([name="${caption}"][role="textbox"])`);
const button = (caption) => page.$(`::-p-aria([name="${caption}"][role="button"])`);

try {
    check('the page starts with no error', await open('?zoom=1') && errors.length === 0, errors.join('; '));
    const drawing = await page.$('::-p-aria([name="Dijagram rezultantnog protjecanja"][role="image"])');
    check('the drawing is found by its name', drawing !== null);
    const description = await page.evaluate(() => document.querySelector('canvas').getAttribute('aria-description'));
    check('its description tells the locus', description
          === 'Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke na satu.',
          description);
    check('the fields are found by their captions',
          (await field('Amplituda faze 1')) !== null && (await field('Prostorni pomak faze 3')) !== null);

    // The symmetric set's circle, and nothing else in the diagram but the last vectors.
    // Stopped once the revolution is drawn, not after a time: headless Firefox runs its first
    // refreshes unpaced, hundreds of frames in a moment, and a fixed wait can run into the next
    // pass, which clears the picture.
    await open('?zoom=1&start');
    const stop = await button('Stop');
    await waitFor(async () => (await page.evaluate(`(() => {${circlePixels}})()`))[0] > 300, 20);
    await stop.click();
    // The revolution's pixels, read in the page by the script the engine tests share.
    const [angleCount, stray] = await page.evaluate(`(() => {${circlePixels}})()`);
    const [width, height] = await page.evaluate(() => [document.querySelector('canvas').width,
                                                       document.querySelector('canvas').height]);
    check('a revolution draws the circle', angleCount > 300, `${angleCount} angles`);
    check('with no stray pixel', stray === '', stray);
    check('the canvas has the window\'s size', width >= 753 && height >= 561, `${width} × ${height}`);

    // The warning for a length out of range, dismissed by Enter, the focus back in the field.
    await open('?zoom=1&start');
    const length = await field('Duljina grafa u periodama (0-5)');
    await length.click({ count: 3 });
    await page.keyboard.type('7');
    const shown = await waitFor(() => page.evaluate(() => document.getElementById('warning').open));
    const warningText = await page.evaluate(() => document.getElementById('warning').textContent);
    check('a length of 7 warns', shown && warningText.includes('Izaberite vrijednost broja perioda između 0 i 5!'),
          warningText);
    check('the warning is named by its title',
          (await page.$('::-p-aria([name="Kriva vrijednost unešena!"])')) !== null);
    await page.keyboard.press('Enter');
    const closed = await waitFor(() => page.evaluate(() => !document.getElementById('warning').open));
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
    check('Enter dismisses it and the focus is back', closed && focused === 'Duljina', focused);

    // Croatian numbers: 7,5 is seven and a half, 10,5 out of range.
    await open('?zoom=1&amplituda-1=7.5&start');
    const seven = await page.evaluate(() => document.getElementById('Amplituda-0-').value);
    await sleep(500);
    const quiet = await page.evaluate(() => !document.getElementById('warning').open);
    check('hr-HR reads 7,5 as seven and a half', seven === '7,5' && quiet, seven);

    // The cross-section beside the picture, its iron grey; its pole pairs chosen in the list, the
    // address following; the pause holding the picture.
    await open('?zoom=1&start&presjek');
    await sleep(500);
    const ironPixels = () => page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        const context = canvas.getContext('2d');
        const data = context.getImageData(800, 0, canvas.width - 800, canvas.height).data;
        let count = 0;
        for (let i = 0; i < data.length; i += 4)
            count += data[i] === 0xC8 && data[i + 1] === 0xC8 && data[i + 2] === 0xC8;
        return count;
    });
    const iron = await ironPixels();
    check('the cross-section stands beside the picture', iron > 5000, `${iron} pixels of iron`);
    await page.select('#pole-pairs', '2');
    await waitFor(() => page.evaluate(() => location.search.endsWith('&parovi-polova=2')));
    const search = await page.evaluate(() => location.search);
    check('the address follows the pole pairs', search === '?zoom=1&start&presjek&parovi-polova=2', search);
    await (await button('Pauza')).click();
    await sleep(300);
    const held = await page.evaluate(() => document.querySelector('canvas').toDataURL());
    await sleep(500);
    const still = await page.evaluate(() => document.querySelector('canvas').toDataURL());
    check('the pause holds the picture', held === still);

    // "Spremi sliku" and "Spremi animaciju" download their files, named for the case: the page
    // hands each to a link with its name, whose bytes are kept here instead. The GIF, made in a copy of
    // the page out of sight, is read by Pillow.
    await open('?zoom=1&amplituda-2=0&amplituda-3=0');
    await page.evaluate(() => {
        window.saved = [];
        const blobs = new Map();
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
            const url = createObjectURL(blob);
            blobs.set(url, blob);
            return url;
        };
        HTMLAnchorElement.prototype.click = function () {
            blobs.get(this.href).arrayBuffer()
                .then((bytes) => window.saved.push([this.download, Array.from(new Uint8Array(bytes))]));
        };
    });
    await (await button('Spremi sliku')).click();
    await (await button('Spremi animaciju')).click();
    const savedBoth = await waitFor(() => page.evaluate(() => window.saved.length === 2), 30);
    const saved = await page.evaluate(() => window.saved);
    check('both are saved, named for the case', savedBoth
          && JSON.stringify(saved.map(([name]) => name).sort()) === '["vornelik-jedna-faza.gif","vornelik-jedna-faza.png"]',
          JSON.stringify(saved.map(([name, bytes]) => [name, bytes.length])));
    const folder = await mkdtemp(join(tmpdir(), 'vornelik-'));
    try {
        const [, gifBytes] = saved.find(([name]) => name.endsWith('.gif')) || [null, []];
        await writeFile(join(folder, 'pass.gif'), Buffer.from(gifBytes));
        const read = execFileSync('/usr/bin/python3', ['-c', 'import sys; from PIL import Image; '
            + 'gif = Image.open(sys.argv[1]); print(gif.size, gif.n_frames, gif.info.get("loop"))',
                                                       join(folder, 'pass.gif')]).toString().trim();
        check('the GIF holds the pass, looping', read === '(467, 561) 360 0', read);
    } finally {
        await rm(folder, { recursive: true });
    }
    check('and the page made no error', errors.length === 0, errors.join('; '));

    // Exit leaves the ended line.
    await (await button('Exit')).click();
    const ended = await waitFor(() => page.evaluate(() => !document.getElementById('ended').hidden));
    const endedText = await page.evaluate(() => document.getElementById('ended').textContent);
    check('Exit ends the program', ended && endedText.includes('Program je završen.'), endedText);

    // A bad address: one line, nothing runs.
    await open('?duljina=abc');
    const line = await page.evaluate(() => document.getElementById('message').textContent);
    const hidden = await page.evaluate(() => document.getElementById('window').hidden);
    check('a bad address is said in one line', line === 'duljina=abc: nije broj (dopušteno: 0 do 5)' && hidden,
          line);
    check('and no error besides', errors.length === 0, errors.join('; '));
} catch (error) {
    check('the test ran to its end', false, String(error && error.stack || error));
} finally {
    await browser.close();
    server.close();
}
console.log(`${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed ? 1 : 0);
