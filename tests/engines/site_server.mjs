// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A folder served over HTTP on the loopback address, for a browser driven from Node: the built
// page, or the browser's floor. Nothing outside the folder is served.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.json': 'application/json', '.png': 'image/png',
    '.otf': 'font/otf', '.ttf': 'font/ttf', '.txt': 'text/plain',
};

// Resolves to the server and its address, ending in '/'.
export function serve(folder) {
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname))
            .replace(/^(\.\.[/\\])+/, '');
        try {
            const body = await readFile(join(folder, path.endsWith('/') ? join(path, 'index.html') : path));
            response.writeHead(200, { 'Content-Type': types[extname(path) || '.html'] || 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((done) => server.listen(0, '127.0.0.1', () => done([server, `http://127.0.0.1:${server.address().port}/`])));
}
