// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's processor use in Firefox beside Firefox's own floor (tools/web-floor: one small
// region of a canvas put each frame), in turns over five rounds, the page against the floor by
// the median of the rounds' ratios; all of Firefox's processes counted. With --views the page
// animates with both views on. Usage (after ./setup.sh test):
//   node tools/firefox_benchmark.mjs [seconds] [--views]
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

import { serve } from '../tests/engines/site_server.mjs';

const root = resolve(new URL('..', import.meta.url).pathname);
const puppeteer = createRequire(join(root, 'build-engines', 'package.json'))('puppeteer-core');
const views = process.argv.includes('--views');
const seconds = Number(process.argv.slice(2).find((argument) => argument !== '--views') || 10);

function descendants(pid) {
    const children = new Map();
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry))
            continue;
        try {
            const parent = Number(readFileSync(`/proc/${entry}/stat`, 'utf8').split(')').pop().trim().split(' ')[1]);
            children.set(parent, [...(children.get(parent) || []), Number(entry)]);
        } catch { /* gone */ }
    }
    const found = [];
    for (const queue = [pid]; queue.length;) {
        const next = queue.pop();
        found.push(next);
        queue.push(...(children.get(next) || []));
    }
    return found;
}

function cpuSeconds(pids) {
    let ticks = 0;
    for (const pid of pids) {
        try {
            const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(')').pop().trim().split(' ');
            ticks += Number(fields[11]) + Number(fields[12]);
        } catch { /* gone */ }
    }
    return ticks / 100;
}

async function cpuPercent(pid) {
    const pids = descendants(pid);
    const before = cpuSeconds(pids);
    const start = Date.now();
    await new Promise((done) => setTimeout(done, seconds * 1000));
    return 100 * (cpuSeconds(pids) - before) / ((Date.now() - start) / 1000);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const [siteServer, site] = await serve(join(root, 'build-web', 'site'));
const [floorServer, floor] = await serve(join(root, 'tools', 'web-floor'));
const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true });
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 1000 });
const pid = browser.process().pid;
const pageRounds = [];
const floorRounds = [];
// First one then the other, each measured from 3 s after it loads: as in tools/web_benchmark.py.
for (let round = 0; round < 5; ++round) {
    const turns = [[`${site}?start${views ? '&komponente&val' : ''}`, pageRounds], [floor, floorRounds]];
    if (round % 2)
        turns.reverse();
    for (const [address, rounds] of turns) {
        await page.goto(address);
        await new Promise((done) => setTimeout(done, 3000));
        rounds.push(await cpuPercent(pid));
    }
}
await browser.close();
siteServer.close();
floorServer.close();
const [animating, floorUse] = [median(pageRounds), median(floorRounds)];
const ratios = pageRounds.map((use, round) => use / floorRounds[round]);
const listed = (values, digits) => values.map((v) => v.toFixed(digits)).join(', ');
console.log(`Firefox, animating: ${animating.toFixed(1)} % of a core (rounds: ${listed(pageRounds, 1)})`);
console.log(`Firefox's floor: ${floorUse.toFixed(1)} % of a core (rounds: ${listed(floorRounds, 1)})`);
console.log(`page / floor: ${median(ratios).toFixed(2)}, the median of the rounds' (${listed(ratios, 2)}); `
            + `of the medians: ${(animating / floorUse).toFixed(2)}`);
