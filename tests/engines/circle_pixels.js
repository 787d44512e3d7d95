// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The body of a function that the engine tests run in the page after a revolution of the
// symmetric set at zoom 1: every black pixel near the circle as a whole angle, and the first
// other pixel inside the axis marks that lies on no line from the centre. Returns
// [the number of angles, that pixel or ""].
const canvas = document.querySelector('canvas');
const { width, height } = canvas;
const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
const at = (x, y) => `${pixels[4 * (y * width + x)]},${pixels[4 * (y * width + x) + 1]},${pixels[4 * (y * width + x) + 2]}`;
const [cx, cy, radius, inside] = [6960 / 15, 6500 / 15, 125, 1990 / 15];
const background = '255,224,192';
const angles = new Set();
let stray = '';
for (let y = Math.floor(cy - inside); y < cy + inside; ++y) {
    for (let x = Math.floor(cx - inside); x < cx + inside; ++x) {
        const colour = at(x, y);
        const r = Math.hypot(x - cx, y - cy);
        if (colour === background || r > inside)
            continue;
        if (colour === '0,0,0' && Math.abs(r - radius) < 1.5) {
            angles.add(Math.round(Math.atan2(cy - y, x - cx) * 180 / Math.PI));
            continue;
        }
        const steps = Math.floor(r);
        for (let k = 1; k < steps && !stray; ++k) {
            const px = Math.round(cx + (x - cx) * k / steps);
            const py = Math.round(cy + (y - cy) * k / steps);
            let near = false;
            for (let dy = -1; dy <= 1 && !near; ++dy)
                for (let dx = -1; dx <= 1 && !near; ++dx)
                    near = at(px + dx, py + dy) !== background;
            if (!near)
                stray = `(${x}, ${y})`;
        }
    }
}
return [angles.size, stray];
