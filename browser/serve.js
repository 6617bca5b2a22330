// Serves a folder of the browser build (the page in site/) on 127.0.0.1, as any static host
// would, with the types a browser wants for WebAssembly and the manifest:
//   node serve.js FOLDER [PORT]   PORT 0 (the default) takes a free one; prints the address.
// The page test and the start-up measurement start it through startServer.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.ttf': 'font/ttf',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
};

// Resolves with the server once it listens; its address is server.url.
function startServer(folder, port = 0) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = path.join(root, name === '/' ? 'vantor.html' : name);
        // Nothing outside the folder, nothing but plain files, read only.
        const reading = request.method === 'GET' || request.method === 'HEAD';
        if (!file.startsWith(root + path.sep) || !reading) {
            response.writeHead(reading ? 404 : 405).end();
            return;
        }
        fs.stat(file, (error, stat) => {
            if (error || !stat.isFile()) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, {
                'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                'Content-Length': stat.size,
                'Cache-Control': 'no-cache',
            });
            if (request.method === 'HEAD')
                response.end();
            else
                fs.createReadStream(file).pipe(response);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            server.url = `http://127.0.0.1:${server.address().port}/`;
            resolve(server);
        });
    });
}

module.exports = { startServer };

if (require.main === module) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        process.stderr.write('usage: node serve.js FOLDER [PORT]\n');
        process.exit(2);
    }
    startServer(folder, Number(port || 0)).then((server) => {
        process.stdout.write(`Serving ${path.resolve(folder)} at ${server.url}vantor.html (Ctrl+C stops)\n`);
    }, (error) => {
        process.stderr.write(`serve.js: ${error.message}\n`);
        process.exit(1);
    });
}
