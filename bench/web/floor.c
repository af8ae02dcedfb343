// SPDX-License-Identifier: MIT
// The floor the web page is measured against: the smallest WebAssembly page that draws one frame on
// a full-screen canvas at the screen's pixel ratio, built by the same compiler.
#include <emscripten.h>

int main(void) {
    EM_ASM({
        const canvas = document.getElementById('floor');
        const ratio = window.devicePixelRatio || 1;
        canvas.width = Math.round(canvas.clientWidth * ratio);
        canvas.height = Math.round(canvas.clientHeight * ratio);
        const context = canvas.getContext('2d');
        context.fillStyle = '#f6f1e8';
        context.fillRect(0, 0, canvas.width, canvas.height);
        context.fillStyle = '#262a38';
        context.font = (24 * ratio) + 'px sans-serif';
        context.fillText('Floor', 20 * ratio, 60 * ratio);
        window.floorFirstFrameMs = performance.now();
    });
    return 0;
}
