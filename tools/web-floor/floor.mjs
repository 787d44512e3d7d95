// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later
const context = document.getElementById('canvas').getContext('2d');
const region = new ImageData(16, 16);
let frame = 0;
function draw() {
    region.data.fill(frame++ & 0xff);
    context.putImageData(region, 400 + (frame % 200), 300);
    requestAnimationFrame(draw);
}
requestAnimationFrame(draw);
