// Runs one program of the browser build under node, as ctest runs every core test of that build:
// node run-in-node.js program.js [argument ...]. The program's own exit status is node's.
'use strict';

const fs = require('fs');
const path = require('path');

const [program, ...programArguments] = process.argv.slice(2);
if (program === undefined) {
    process.stderr.write('usage: node run-in-node.js program.js [argument ...]\n');
    process.exit(2);
}

// The build links every program as a module factory (Qt's MODULARIZE), which runs its main as
// soon as the module is made; the exit status of main becomes node's (process.exitCode). Its
// WebAssembly is handed over read: the module would fetch it as a web page does, by address.
const createProgram = require(path.resolve(program));
createProgram({
    thisProgram: path.basename(program, '.js'),
    wasmBinary: fs.readFileSync(program.replace(/\.js$/, '.wasm')),
    arguments: programArguments,
    print: (text) => process.stdout.write(text + '\n'),
    printErr: (text) => process.stderr.write(text + '\n'),
}).catch((error) => {
    process.stderr.write(`${program}: ${error}\n`);
    process.exitCode = 1;
});
