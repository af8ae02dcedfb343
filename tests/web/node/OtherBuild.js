// SPDX-License-Identifier: MIT
// Stands for a web build of other sources: its build id is not the desktop program's.
if (process.argv.includes('--build-id')) {
  console.log('0000000000000000');
} else {
  console.log('{}');
}
