#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves the built site on this machine only (127.0.0.1), compressed with gzip where that helps: a
file's own NAME.gz beside it where the build wrote one (as nginx's gzip_static does), else gzipped here,
with the cache and security headers of deploy/nginx.conf (docs/DEPLOY.md serves it for real).

Usage: web-serve.py DIRECTORY [PORT]   (PORT 0 picks a free one; the address is printed either way)
With HANGMAN_SERVE_ACCOUNT=FILE, every response adds a line "PATH STATUS BYTES" to FILE (the bytes
sent, headers included), for measuring what a page loads.
"""
import functools
import gzip
import http.server
import os
import re
import sys

COMPRESSED = {".html", ".js", ".wasm", ".json", ".webmanifest", ".css", ".svg", ".txt"}
TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".js": "text/javascript",
}
# A file named after its content (game.0123456789ab.wasm) never changes.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[^./]+$")
# What the page and the service worker are sent with, as deploy/nginx.conf and deploy/Caddyfile send it:
# cross-origin isolation (the site loads nothing from elsewhere, and the page's clock gets its finest
# resolution); a policy under which the page runs only its own files, the module compiled as WebAssembly;
# no referrer; and no device the game does not use. The other files need none of them: they apply to a
# document or a worker only. Every file is sent with nosniff.
DOCUMENT_HEADERS = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Content-Security-Policy": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self' data:",
    "Referrer-Policy": "no-referrer",
    "Permissions-Policy": "camera=(), microphone=(), geolocation=(), payment=(), usb=()",
}
DOCUMENT = re.compile(r"(/|\.html|/sw\.js)$")


def accepts_gzip(header):
    """Whether an Accept-Encoding header allows gzip: named, or by *, with a quality above 0."""
    qualities = {}
    for part in header.split(","):
        name, _, params = part.partition(";")
        quality = re.search(r"q\s*=\s*([01](?:\.[0-9]{0,3})?)", params, re.IGNORECASE)
        qualities[name.strip().lower()] = float(quality.group(1)) if quality else 1.0
    return qualities.get("gzip", qualities.get("*", 0)) > 0


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    _gzipped = {}

    def end_headers(self):
        # A file named after its content never changes: once it is there. A failure is never kept (the
        # file may come with the rest of an upload under way). The page, the manifest and the worker are
        # always asked again, so that a new build is seen at once; the service worker keeps them offline.
        path = self.path.split("?")[0]
        status = getattr(self, "_status", 200)
        if status >= 400:
            self.send_header("Cache-Control", "no-store")
        elif status in (200, 304) and CONTENT_NAMED.search(path):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if DOCUMENT.search(path):
            for name, value in DOCUMENT_HEADERS.items():
                self.send_header(name, value)
        super().end_headers()

    def handle_one_request(self):
        counter = Counter(self.wfile)
        self.wfile = counter
        super().handle_one_request()
        account = os.environ.get("HANGMAN_SERVE_ACCOUNT")
        if account and counter.sent and getattr(self, "path", None):
            with open(account, "a", encoding="utf-8") as file:
                status = self.requestline and getattr(self, "_status", 0)
                file.write(f"{self.path} {status} {counter.sent}\n")

    def send_response(self, code, message=None):
        self._status = code
        super().send_response(code, message)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # redirects to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # the 404
        stat = os.stat(path)
        extension = os.path.splitext(path)[1]
        compress = extension in COMPRESSED and accepts_gzip(self.headers.get("Accept-Encoding", ""))
        precompressed = path + ".gz" if compress and os.path.isfile(path + ".gz") else None
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-gz" if compress else ""}"'
        modified = self.date_time_string(int(stat.st_mtime))
        if self.headers.get("If-None-Match") == tag or (
            "If-None-Match" not in self.headers and self.headers.get("If-Modified-Since") == modified
        ):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        with open(precompressed or path, "rb") as file:
            body = file.read()
        if compress and not precompressed:
            key = (path, stat.st_mtime_ns, stat.st_size)
            if key not in self._gzipped:
                self._gzipped[key] = gzip.compress(body, compresslevel=9, mtime=0)
            body = self._gzipped[key]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return BodyFile(body)

    def log_message(self, format, *args):
        if os.environ.get("HANGMAN_SERVE_LOG"):
            super().log_message(format, *args)


class Counter:
    """Counts the bytes written through it."""

    def __init__(self, stream):
        self.stream = stream
        self.sent = 0

    def write(self, data):
        self.sent += len(data)
        return self.stream.write(data)

    def __getattr__(self, name):
        return getattr(self.stream, name)


class BodyFile:
    def __init__(self, body):
        self.body = body

    def read(self, *_):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip())
    directory = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    if not os.path.isfile(os.path.join(directory, "index.html")):
        sys.exit(f"web-serve.py: {directory} holds no site (build it with bash scripts/web.sh --build)")
    handler = functools.partial(Handler, directory=directory)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving the game on http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
