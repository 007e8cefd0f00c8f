#!/usr/bin/env node
// Reads a GIFT file with gift-pegjs, a parser the project does not write, and prints the
// questions it found as JSON on standard output; a parse error goes to standard error with the
// place where it was found, and the exit status is 1.
'use strict';
const fs = require('fs');
const path = require('path');
const { parse } = require(path.join(__dirname, 'node_modules', 'gift-pegjs'));

const file = process.argv[2];
if (!file) {
  process.stderr.write('usage: gift_to_json.js FILE.gift\n');
  process.exit(2);
}
try {
  process.stdout.write(JSON.stringify(parse(fs.readFileSync(file, 'utf8')), null, 1) + '\n');
} catch (error) {
  const where = error.location ? ` line ${error.location.start.line} column ${error.location.start.column}` : '';
  process.stderr.write(`${file}:${where}: ${error.message}\n`);
  process.exit(1);
}
