#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1, each file gzipped when the browser
takes it so (from the FILE.gz beside it that scripts/web.sh writes).

Usage: web_serve.py --root build/web [--port 8360] [--extra URL-PREFIX=FOLDER]...
--extra serves FOLDER under /URL-PREFIX/ too (the browser test's replays).
Prints "serving http://127.0.0.1:PORT/darkrooms.html" once it listens.
"""
import argparse
import functools
import http.server
import os
import pathlib
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extra: dict[str, pathlib.Path] = {}

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def translate_path(self, path):
        clean = path.split("?", 1)[0].split("#", 1)[0]
        for prefix, folder in self.extra.items():
            if clean.startswith("/" + prefix + "/"):
                rest = pathlib.PurePosixPath(clean[len(prefix) + 2:])
                if ".." in rest.parts:
                    return str(folder / "missing")
                return str(folder / rest)
        return super().translate_path(path)

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        packed = path.with_name(path.name + ".gz")
        if path.is_file() and packed.is_file() and "gzip" in self.headers.get("Accept-Encoding", ""):
            try:
                f = open(packed, "rb")
            except OSError:
                return super().send_head()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(str(path)))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return f
        return super().send_head()

    def log_message(self, format, *args):
        if os.environ.get("DR_WEB_SERVE_QUIET"):
            return
        super().log_message(format, *args)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--port", type=int, default=8360)
    parser.add_argument("--extra", action="append", default=[])
    args = parser.parse_args()
    if not (args.root / "darkrooms.html").is_file():
        sys.exit(f"web_serve: {args.root} has no darkrooms.html: build it with scripts/web.sh")
    for item in args.extra:
        prefix, _, folder = item.partition("=")
        Handler.extra[prefix.strip("/")] = pathlib.Path(folder).resolve()
    handler = functools.partial(Handler, directory=str(args.root))
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"serving http://127.0.0.1:{server.server_address[1]}/darkrooms.html", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
